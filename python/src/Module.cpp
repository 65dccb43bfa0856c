// grafida._grafida: the core's molecules, matrices and descriptors for Python. The
// Python package around it (grafida/__init__.py) gives the public API its final
// shape (DataFrames, warnings); everything that computes is here, with the GIL
// released and Ctrl+C honoured.

#include "ColumnKinds.h"
#include "Errors.h"
#include "MoleculeIndices.h"
#include "MoleculeProperties.h"
#include "MoleculeSources.h"
#include "TaskThreads.h"
#include "Text.h"
#include "depiction/Drawing.h"
#include "depiction/SvgWriter.h"
#include "indices/IndexCatalogue.h"
#include "indices/MatrixTable.h"
#include "indices/Messages.h"
#include "molecule/ElementData.h"
#include "numeric/Error.h"
#include "topology/LayerMatrix.h"
#include "topology/Messages.h"

#include <cmath>
#include <cstring>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <thread>

namespace py = pybind11;

namespace grafida::python {

namespace {

// None means one thread per core. hardware_concurrency may report 0, and then one thread is used.
// An explicit value below 1 is a ValueError, not a clamp.
int JobsOf(std::optional<int> jobs) {
    if (jobs && *jobs < 1)
        throw py::value_error("jobs must be at least 1 (None: one per core)");
    if (jobs)
        return *jobs;
    const unsigned cores = std::thread::hardware_concurrency();
    return cores ? static_cast<int>(cores) : 1;
}

// One copy: from the matrix's row-major cells into the array's.
py::array_t<double> ToArray(const TFLOATARRAY& matrix) {
    // The array is rows by cols and is filled only by the memcpy below. That copy relies on
    // RowData(1) starting all Rows() * Cols() cells, contiguous and row-major.
    py::array_t<double> array(
        {static_cast<py::ssize_t>(matrix.Rows()), static_cast<py::ssize_t>(matrix.Cols())});
    // An empty matrix has no row 1, so nothing is copied and the array keeps its zero-sized shape.
    if (matrix.Rows() > 0 && matrix.Cols() > 0)
        std::memcpy(array.mutable_data(), matrix.RowData(1), sizeof(double) * matrix.Rows() * matrix.Cols());
    return array;
}

// Removes every space, not only trailing ones: "Cl " and " C" give "Cl" and "C".
std::string BareSymbol(const std::string& symbol) {
    std::string bare;
    for (char c : symbol)
        if (c != ' ')
            bare += c;
    return bare;
}

// A cell of a count column is a Python int when it is a whole number an int64
// holds (the DataFrame's Int64 takes it as it is), any other value a float.
py::object CellObject(const IndexCell& cell, ColumnKind kind) {
    // Visits the cell's alternatives: none becomes None, text becomes str, int becomes int, and a
    // double becomes int or float depending on the column kind.
    struct {
        ColumnKind kind;
        py::object operator()(std::monostate) const { return py::none(); }
        py::object operator()(const std::string& text) const { return TextOf(text); }
        py::object operator()(int count) const { return py::int_(count); }
        py::object operator()(double value) const {
            constexpr double kInt64Bound = 9223372036854775808.0; // 2^63
            // In a count column, 3.0 gives int 3, while 2.5, NaN (trunc(NaN) == NaN is false),
            // infinity and 1e19 stay floats. 2^63 is exactly representable as a double but one
            // above int64's maximum, hence the strict less-than.
            if (kind == ColumnKind::Count && std::trunc(value) == value && std::abs(value) < kInt64Bound)
                return py::int_(static_cast<std::int64_t>(value));
            return py::float_(value);
        }
    } convert{kind};
    return std::visit(convert, cell);
}

// Every index that needs coordinates is computed for the molecules that have them;
// one without (a SMILES not embedded) leaves those cells empty.
IndexRequest RequestOf(const std::optional<std::vector<std::string>>& columns) {
    // Without columns the request keeps its default names.
    IndexRequest request;
    if (columns)
        request.names = *columns;
    request.with3D = true;
    return request;
}

// An unknown or undefined index name is a wrong argument: ValueError with the
// catalogue's message.
template <typename Call> auto AskingCatalogue(Call call) {
    // Any std::exception thrown by call is raised again as ValueError with the same text. Only
    // catalogue lookups should be wrapped, or computing errors would turn into ValueError too.
    try {
        return call();
    } catch (const std::exception& error) {
        throw py::value_error(error.what());
    }
}

std::vector<IndexColumn> ColumnsOf(const IndexRequest& request) {
    return AskingCatalogue([&] { return IndexColumns(request); });
}

// The pickled state of an _Input: a 12-item tuple whose positions InputOfState reads back. The
// record fields are written even without a record, with the flag at position 2 saying whether they
// count. Title, name and label go as bytes, so names that are not UTF-8 survive.
py::tuple InputState(const MoleculeInput& input) {
    const MoleculeRecord record = input.record.value_or(MoleculeRecord{});
    return py::make_tuple(input.file, static_cast<int>(input.format), input.record.has_value(), record.number,
                          record.offset, record.length, py::bytes(record.title), record.tooLarge,
                          py::bytes(input.name), py::bytes(input.label), record.checksum, record.line);
}

// Positions 10 and 11 (checksum, line) follow name and label at 8 and 9, not the other record
// fields. Any change here must move both functions together.
MoleculeInput InputOfState(const py::tuple& state) {
    if (state.size() != 12)
        throw Failure("not a molecule input");
    MoleculeInput input;
    input.file = state[0].cast<std::string>();
    input.format = static_cast<MoleculeFormat>(state[1].cast<int>());
    if (state[2].cast<bool>()) {
        MoleculeRecord record;
        record.number = state[3].cast<std::int64_t>();
        record.offset = state[4].cast<std::uint64_t>();
        record.length = state[5].cast<std::uint64_t>();
        record.title = state[6].cast<std::string>();
        record.tooLarge = state[7].cast<bool>();
        record.checksum = state[10].cast<std::uint64_t>();
        record.line = state[11].cast<std::int64_t>();
        input.record = record;
    }
    input.name = state[8].cast<std::string>();
    input.label = state[9].cast<std::string>();
    return input;
}

// Expansion runs with the GIL released. Each task writes only its own slot of read, so the threads
// share no cell.
py::tuple ReadFile(const std::string& path, bool embed3D, std::optional<int> jobs) {
    const int threads = JobsOf(jobs);
    std::vector<MoleculeInput> inputs;
    {
        py::gil_scoped_release released;
        inputs = ExpandFiles({path});
    }
    const MoleculeReadOptions options{.embed3D = embed3D};
    std::vector<std::optional<TMolecula>> read(inputs.size());
    const auto outcomes = RunTasks(inputs.size(), threads, std::nullopt, [&](std::size_t i) {
        read[i] = ReadInput(inputs[i], options, Keep::Properties);
        return read[i].has_value();
    });
    py::list molecules;
    std::vector<std::string> warnings, all;
    // Results are kept in input order. Each message is prefixed with its input's label for the
    // warnings, but kept bare for the error raised when nothing at all was read.
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        for (const auto& message : outcomes[i].messages) {
            all.push_back(message);
            warnings.push_back(inputs[i].label + ": " + message);
        }
        if (outcomes[i].ok)
            molecules.append(py::cast(std::move(*read[i])));
    }
    if (molecules.empty())
        throw Failure(JoinedMessages(all));
    return py::make_tuple(molecules, TextsOf(warnings));
}

// A name of None becomes the empty name passed to ReadSmiles.
TMolecula FromSmiles(const std::string& smiles, const std::optional<std::string>& name, bool embed3D) {
    std::optional<TMolecula> molecule;
    const MoleculeReadOptions options{.embed3D = embed3D};
    RunOne([&] {
        molecule = ReadSmiles(smiles, name.value_or(""), options, Keep::Properties);
        return molecule.has_value();
    });
    return std::move(*molecule);
}

// The molecule is marked as coming from RDKit. coordinates is passed through to ReadMolBlock.
TMolecula FromMolBlock(const std::string& block, const std::optional<std::string>& name,
                       const std::string& title, bool coordinates) {
    std::optional<TMolecula> molecule;
    RunOne([&] {
        molecule = ReadMolBlock(block, name.value_or(""), title, kRdkitSource, coordinates, {});
        return molecule.has_value();
    });
    return std::move(*molecule);
}

// The molecule with the Properties command's properties it lacks; nothing when none is missing.
std::optional<TMolecula> Completed(const TMolecula& molecule) {
    const auto& names = ComputedPropertyNames();
    if (std::all_of(names.begin(), names.end(),
                    [&](const std::string& name) { return molecule.Properties.FindByName(name); }))
        return std::nullopt;
    std::optional<TMolecula> completed;
    RunTasks(1, 1, std::nullopt, [&](std::size_t) {
        completed = WithComputedProperties(molecule);
        return true;
    });
    return completed;
}

bool IsComputedProperty(const std::string& name) {
    const auto& names = ComputedPropertyNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The basic matrix code an option names must be one; a wrong one is a ValueError.
void CheckBasicCode(const std::optional<std::string>& code, const char* option) {
    if (!code || code->empty())
        return;
    const MatrixKind* kind = FindMatrixKind(*code);
    if (!kind || !kind->basic)
        throw py::value_error(std::string(option) + " takes a basic matrix code (" + MatrixCodeList(true) +
                              "), not " + *code);
}

// The property a W or layer matrix is weighted by, as the molecule stores it ("group
// mass" is "Group mass"), with the molecule that carries it: the molecule itself, or
// a copy with the computed properties. A name the molecule cannot offer is a
// ValueError with the program's message; one that cannot be computed for this
// molecule a grafida.Error saying why.
std::pair<std::string, const TMolecula*> PropertyFor(const TMolecula& molecule, const std::string& code,
                                                     const std::string& property,
                                                     std::optional<TMolecula>& completed) {
    // No property, or a layer matrix weighted by its row sum, column sum or diagonal item, needs
    // no lookup and is passed on unchanged.
    if (property.empty() ||
        (code == "LM" && (property == kRowSumItem || property == kColSumItem || property == kDiagonalItem)))
        return {property, &molecule};
    // The property is matched first against the molecule's own properties.
    std::string name = PropertyNameOf(molecule.Properties, property);
    if (molecule.Properties.FindByName(name))
        return {name, &molecule};
    // Otherwise the name is resolved against the molecule's properties plus every computed name
    // with no values. This gives the computed property's own spelling, for example "group mass"
    // becomes "Group mass", before checking that it can be computed at all.
    TAtomProperties known = molecule.Properties;
    for (const std::string& computed : ComputedPropertyNames())
        known.Add({computed, {}});
    name = PropertyNameOf(known, property);
    const char* user = code == "W" ? "W matrix" : "Layer matrix";
    if (!IsComputedProperty(name))
        throw py::value_error(FormatMessage(topology_messages::kNeeds, user, property));
    // The copy is stored in the caller's completed, which outlives this call: the returned pointer
    // points into it, which is why Matrix owns the optional.
    RunOne([&] {
        completed = WithComputedProperties(molecule);
        return completed->Properties.FindByName(name) != nullptr;
    });
    return {name, &*completed};
}

// Validation comes before any work: the code, the range of steps, the three basic-code options,
// and then a property only for W and LM. Other codes ignore property.
py::array_t<double> Matrix(const TMolecula& molecule, const std::string& code,
                           const std::optional<std::string>& of, int steps,
                           const std::optional<std::string>& property, const std::optional<std::string>& m2,
                           const std::optional<std::string>& m3) {
    if (!FindMatrixKind(code))
        throw py::value_error(FormatMessage(indices_messages::kUnknownMatrixCode, code));
    if (steps < 0 || steps > 65535)
        throw py::value_error("steps must lie in 0 .. 65535");
    CheckBasicCode(of, "of");
    CheckBasicCode(m2, "m2");
    CheckBasicCode(m3, "m3");
    std::optional<TMolecula> completed;
    const auto [weight, carrier] = code == "W" || code == "LM"
                                       ? PropertyFor(molecule, code, property.value_or(""), completed)
                                       : std::pair<std::string, const TMolecula*>{"", &molecule};
    // steps was checked against 0 to 65535, so the cast to uint16 cannot wrap.
    MatrixOptions options{of.value_or(""), static_cast<std::uint16_t>(steps), weight, m2.value_or(""),
                          m3.value_or("")};
    std::optional<TFLOATARRAY> matrix;
    RunOne([&] {
        matrix = BuildMatrix(*carrier, code, options);
        return matrix.has_value();
    });
    return ToArray(*matrix);
}

// Molecules, inputs and paths (expanded here, in order) as sources of index rows. A
// file that gives no molecule is named in warnings, as a molecule that cannot be
// read is: one rule for every format.
std::vector<IndexSource> SourcesOf(const py::list& items, std::vector<std::string>& warnings) {
    // One expander serves every path of the list. Molecules are taken by pointer into the Python
    // object, which the caller's items list keeps alive for the batch. Anything that is neither a
    // Molecule nor an _Input must cast to str.
    std::vector<IndexSource> sources;
    FileExpander expander;
    for (const py::handle item : items) {
        if (py::isinstance<TMolecula>(item)) {
            sources.emplace_back(&item.cast<const TMolecula&>());
        } else if (py::isinstance<MoleculeInput>(item)) {
            sources.emplace_back(item.cast<MoleculeInput>());
        } else {
            const std::string path = item.cast<std::string>();
            std::vector<MoleculeInput> inputs;
            {
                py::gil_scoped_release released;
                inputs = expander.Expand(path, warnings);
            }
            for (auto& input : inputs)
                sources.emplace_back(std::move(input));
        }
    }
    return sources;
}

// The table's rows: (names, kinds, rows, notes). kinds says per index column "count"
// or "number"; each row is (molecule, title, source, record or None, label, cells or
// None, error or None), one per molecule in input order, failed ones included.
py::tuple IndexRows(const py::list& items, const std::optional<std::vector<std::string>>& columns,
                    std::optional<int> jobs, std::optional<double> timeout, bool embed3D,
                    const std::optional<py::function>& onDone) {
    // !(x > 0) also rejects NaN, which every comparison fails, along with zero and negatives.
    if (timeout && !(*timeout > 0))
        throw py::value_error("timeout must be a positive number of seconds");
    // An infinite time limit is none.
    if (timeout && std::isinf(*timeout))
        timeout.reset();
    const int threads = JobsOf(jobs);
    const IndexRequest request = RequestOf(columns);
    const std::vector<ColumnKind> kinds = AskingCatalogue([&] { return ColumnKindsOf(request); });
    std::vector<std::string> expansionWarnings;
    const std::vector<IndexSource> sources = SourcesOf(items, expansionWarnings);
    // The counter reports (done, total) to Python. It captures onDone and sources by reference,
    // and both outlive CalcIndexBatch.
    DoneCounter counter;
    if (onDone)
        counter = [&](std::size_t done) { (*onDone)(done, sources.size()); };
    IndexBatch batch =
        CalcIndexBatch(sources, request, MoleculeReadOptions{.embed3D = embed3D}, threads, timeout, counter);
    // Expansion warnings come first, then the batch's own notes.
    std::vector<std::string> notes = std::move(expansionWarnings);
    notes.insert(notes.end(), batch.notes.begin(), batch.notes.end());
    py::list names, kindNames, rows;
    for (const IndexColumn& column : batch.columns)
        names.append(column.name);
    // The kinds come from the request, not from batch.columns. A cell beyond the kinds list falls
    // back to a number, so it can never become an int by mistake.
    for (ColumnKind kind : kinds)
        kindNames.append(kind == ColumnKind::Count ? "count" : "number");
    for (const IndexRowOutcome& row : batch.rows) {
        py::object cells = py::none();
        // A failed row has None for cells and carries its error; a good row has None for error.
        if (row.error.empty()) {
            py::list values;
            for (std::size_t c = 0; c < row.cells.size(); ++c)
                values.append(CellObject(row.cells[c], c < kinds.size() ? kinds[c] : ColumnKind::Number));
            cells = values;
        }
        const RowIdentity& who = row.identity;
        // A record number of 0 or less means no file record and becomes None.
        rows.append(py::make_tuple(
            TextOf(who.molecule), TextOf(who.title), TextOf(who.source),
            who.record > 0 ? py::object(py::int_(who.record)) : py::object(py::none()), TextOf(row.label),
            cells, row.error.empty() ? py::object(py::none()) : py::object(TextOf(row.error))));
    }
    return py::make_tuple(names, kindNames, rows, TextsOf(notes));
}

// The docstring of Molecule.matrix: the codes of the matrix table with what they build.
const char* MatrixDoc() {
    // Built once. Basic codes are joined as "A", "B"; each derived code gets its own line with its
    // caption.
    static const std::string doc = [] {
        std::string basic;
        std::string derived;
        for (const MatrixKind& kind : MatrixKinds()) {
            if (kind.basic)
                basic += std::string(basic.empty() ? "" : ", ") + "\"" + kind.code + "\"";
            else
                derived += std::string("  \"") + kind.code + "\": " + kind.caption + "\n";
        }
        return "A matrix of the molecule as a float64 array (atom i is row i).\n\nBasic codes: " + basic +
               ".\nDerived codes (options in backquotes):\n" + derived +
               "`property` is any name of Molecule.properties, in any letter case (\"Group mass\", "
               "\"SGI\", \"atomic charge\", \"atomic mass\"). The W and layer matrices sum in single "
               "precision, as the program's do; every other value keeps its double precision.\n"
               "Raises ValueError for an unknown code, option or property name, grafida.Error when the "
               "matrix cannot be built (a property that cannot be computed for the molecule).";
    }();
    // The string is static, so the pointer handed to pybind11 stays valid for the module's life.
    return doc.c_str();
}

} // namespace

} // namespace grafida::python

using namespace grafida;
using namespace grafida::python;

PYBIND11_MODULE(_grafida, m) {
    m.doc() = "The compiled core of grafida; use the grafida package.";
    // Kept in a static so the capture-free translator below can reach the exception type.
    static py::handle errorType = py::register_exception<Failure>(m, "Error", PyExc_RuntimeError).ptr();
    // The message may hold a name in another encoding than UTF-8 (see TextOf).
    py::register_exception_translator([](std::exception_ptr thrown) {
        try {
            if (thrown)
                std::rethrow_exception(thrown);
        } catch (const Failure& failure) {
            // Through TextOf rather than what() as a C string, so a message that is not UTF-8
            // still becomes a Python string.
            PyErr_SetObject(errorType.ptr(), TextOf(failure.what()).ptr());
        }
    });

    m.def("_set_data_dir", &SetElementDataDir, py::arg("folder"));
    // Runs with the GIL released, so other Python threads can run meanwhile.
    m.def("_prepare_record_reading", [] {
        py::gil_scoped_release released;
        PrepareRecordReading();
    });

    py::class_<MoleculeInput>(m, "_Input")
        .def_property_readonly("name", [](const MoleculeInput& input) { return TextOf(input.name); })
        .def_property_readonly("label", [](const MoleculeInput& input) { return TextOf(input.label); })
        .def(py::pickle(&InputState, &InputOfState));

    py::class_<TMolecula>(m, "Molecule", "A molecule as the program holds it: its hydrogen-depleted graph.")
        .def_property_readonly(
            "name", [](const TMolecula& molecule) { return TextOf(molecule.Name()); },
            "The molecule's name, as the program names it.")
        .def_property_readonly(
            "elements",
            [](const TMolecula& molecule) {
                std::vector<std::string> symbols;
                for (const TAtom& atom : molecule.Atoms)
                    symbols.push_back(BareSymbol(atom.Element().Symbol));
                return symbols;
            },
            "The element symbol of each heavy atom (\"C\", \"Cl\").")
        .def_property_readonly(
            "hydrogens",
            [](const TMolecula& molecule) {
                // One int64 per heavy atom, in atom order.
                py::array_t<std::int64_t> counts(molecule.VertexCount());
                auto cells = counts.mutable_unchecked<1>();
                for (int i = 0; i < molecule.VertexCount(); ++i)
                    cells(i) = molecule.Atoms[i].HydrogenCount();
                return counts;
            },
            "The number of hydrogens on each heavy atom.")
        .def_property_readonly(
            "bonds",
            [](const TMolecula& molecule) {
                std::vector<std::tuple<int, int, std::string>> bonds;
                for (const TBond& bond : molecule.Bonds)
                    bonds.emplace_back(bond.A1 - 1, bond.A2 - 1, LetterOfBondType(bond.BondType));
                return bonds;
            },
            "(atom, atom, type) per bond; atoms 0-based, type \"s\", \"d\", \"t\" or \"a\".")
        .def_property_readonly(
            "coordinates",
            [](const TMolecula& molecule) {
                // Every cell is NaN when the molecule has no coordinates, never a mix.
                py::array_t<double> xyz({molecule.VertexCount(), 3});
                auto cells = xyz.mutable_unchecked<2>();
                const bool any = molecule.HasCoordinates();
                for (int i = 0; i < molecule.VertexCount(); ++i) {
                    const TAtom& atom = molecule.Atoms[i];
                    cells(i, 0) = any ? atom.X() : std::nan("");
                    cells(i, 1) = any ? atom.Y() : std::nan("");
                    cells(i, 2) = any ? atom.Z() : std::nan("");
                }
                return xyz;
            },
            "An (atoms, 3) array of positions; NaN when the molecule has none.")
        .def_property_readonly(
            "properties",
            [](const TMolecula& molecule) {
                // Computed properties are added only when some are missing. Each array is built
                // from a pointer with no base object, so pybind11 copies the values.
                const std::optional<TMolecula> completed = Completed(molecule);
                py::dict properties;
                for (const TAtomProperty& property : (completed ? *completed : molecule).Properties)
                    properties[TextOf(property.Name)] = py::array_t<double>(
                        static_cast<py::ssize_t>(property.Values.size()), property.Values.data());
                return properties;
            },
            "The vertex properties by name, one value per atom: those the molecule carries "
            "(\"atomic mass\") and those the program's Properties command computes (\"SGI\", "
            "\"atomic charge\", \"Group mass\"); one that cannot be computed for the molecule is "
            "left out (an element missing from ELNEG.DAT, charges of a disconnected graph).")
        .def_property_readonly(
            "title", [](const TMolecula& molecule) { return TextOf(molecule.Title()); },
            "The record's title as its file gives it (the name is made unique; the title is not).")
        .def_property_readonly(
            "source", [](const TMolecula& molecule) { return TextOf(molecule.SourceFile()); },
            "Where the molecule came from: its file, \"smiles\" or \"rdkit\".")
        .def_property_readonly(
            "record",
            [](const TMolecula& molecule) {
                // A record number of 0 or less becomes None.
                return molecule.RecordNumber() > 0 ? py::object(py::int_(molecule.RecordNumber()))
                                                   : py::object(py::none());
            },
            "The record's 1-based number in its file; None for a molecule from no file.")
        .def("matrix", &Matrix, MatrixDoc(), py::arg("code"), py::kw_only(), py::arg("of") = py::none(),
             py::arg("steps") = 1, py::arg("property") = py::none(), py::arg("m2") = py::none(),
             py::arg("m3") = py::none())
        .def(
            "depict",
            [](const TMolecula& molecule) {
                std::string svg;
                {
                    // Drawing runs without the GIL. _repr_svg_ below does the same work while
                    // holding it.
                    py::gil_scoped_release release;
                    svg = DrawingToSvg(MakeDrawing(molecule));
                }
                return svg;
            },
            "The molecule's drawing as SVG text: every atom numbered as the rows of its matrices "
            "(1-based, heteroatoms with their symbol), each number a text element of its own.")
        .def("_repr_svg_", [](const TMolecula& molecule) { return DrawingToSvg(MakeDrawing(molecule)); })
        .def("__repr__",
             [](const TMolecula& molecule) {
                 return TextOf("<grafida.Molecule " + molecule.Name() + ", " +
                               std::to_string(molecule.VertexCount()) + " atoms>");
             })
        .def(py::pickle(
            [](const TMolecula& molecule) {
                // The state is name, molecule text, title, source, record number and the
                // properties as (name bytes, values). A molecule whose text cannot be produced
                // raises grafida.Error rather than pickling partly.
                const auto text = molecule.SaveToText();
                if (!text)
                    throw Failure("molecule " + molecule.Name() + " cannot be written");
                py::list properties;
                for (const TAtomProperty& property : molecule.Properties)
                    properties.append(py::make_tuple(py::bytes(property.Name), property.Values));
                return py::make_tuple(py::bytes(molecule.Name()), py::bytes(*text),
                                      py::bytes(molecule.Title()), py::bytes(molecule.SourceFile()),
                                      molecule.RecordNumber(), properties);
            },
            [](const py::tuple& state) {
                TMolecula molecule;
                const std::string name = state[0].cast<std::string>();
                // The ".TOP" suffix gives LoadFromText the file name it expects for this text.
                if (!molecule.LoadFromText(state[1].cast<std::string>(), name + ".TOP"))
                    throw Failure("molecule " + name + " cannot be read back");
                // A state of fewer than six items restores only the name and the text.
                if (state.size() >= 6) {
                    molecule.SetTitle(state[2].cast<std::string>());
                    molecule.SetSourceFile(state[3].cast<std::string>());
                    molecule.SetRecordNumber(state[4].cast<std::int64_t>());
                    for (const py::handle item : state[5].cast<py::list>()) {
                        const auto property = item.cast<py::tuple>();
                        // Properties already restored from the text are kept, and a pickled entry
                        // of the same name is skipped.
                        if (!molecule.Properties.FindByName(property[0].cast<std::string>()))
                            molecule.Properties.Add(
                                {property[0].cast<std::string>(), property[1].cast<std::vector<double>>()});
                    }
                }
                return molecule;
            }));

    m.def("_read", &ReadFile, py::arg("path"), py::arg("embed_3d"), py::arg("jobs"));
    m.def("_from_smiles", &FromSmiles, py::arg("smiles"), py::arg("name"), py::arg("embed_3d"));
    m.def("_from_mol_block", &FromMolBlock, py::arg("block"), py::arg("name"), py::arg("title"),
          py::arg("coordinates"));
    m.def("_expand", [](const std::vector<std::string>& paths) {
        std::vector<std::string> warnings;
        std::vector<MoleculeInput> inputs = ExpandFiles(paths, warnings);
        return py::make_tuple(inputs, TextsOf(warnings));
    });
    m.def("_index_rows", &IndexRows, py::arg("items"), py::arg("columns"), py::arg("jobs"),
          py::arg("timeout"), py::arg("embed_3d"), py::arg("on_done") = py::none());
    // The catalogue, one tuple per entry (name, family, title, definition, unit,
    // reference, aliases, available, reason, dtype).
    m.def("_catalogue", [] {
        py::list entries;
        for (const CatalogueEntry& entry : IndexCatalogue()) {
            const IndexColumn& c = entry.column;
            // Int64, pandas' nullable integer, for count columns; float64 for every other column.
            const bool count = ColumnKindOf(entry) == ColumnKind::Count;
            entries.append(py::make_tuple(c.name, c.family, c.title, c.description, c.unit, c.reference,
                                          py::cast(c.aliases), entry.unavailable.empty(), entry.unavailable,
                                          count ? "Int64" : "float64"));
        }
        return entries;
    });
    m.def(
        "_request_columns",
        [](const std::optional<std::vector<std::string>>& columns) {
            std::vector<std::string> names;
            // ColumnsOf turns an unknown or undefined name into ValueError, as _index_rows does.
            for (const IndexColumn& column : ColumnsOf(RequestOf(columns)))
                names.push_back(column.name);
            return names;
        },
        py::arg("columns") = py::none());
}
