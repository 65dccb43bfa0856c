/*
 * Turns the core's byte strings into Python str, decoding UTF-8 with backslashreplace so bad bytes
 * become escapes. TextsOf does this for each string of a list.
 */
#include "Text.h"

namespace py = pybind11;

namespace grafida::python {

py::str TextOf(std::string_view bytes) {
    PyObject* text =
        PyUnicode_DecodeUTF8(bytes.data(), static_cast<Py_ssize_t>(bytes.size()), "backslashreplace");
    if (!text)
        throw py::error_already_set();
    return py::reinterpret_steal<py::str>(text);
}

py::list TextsOf(const std::vector<std::string>& texts) {
    py::list list;
    for (const std::string& text : texts)
        list.append(TextOf(text));
    return list;
}

} // namespace grafida::python
