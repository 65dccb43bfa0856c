#include "workspace/IndexTable.h"

#include "numeric/Error.h"
#include "numeric/Progress.h"
#include "workspace/Messages.h"
#include "workspace/stores/Workspace.h"

namespace grafida {

IndexTable CalcIndexTable(Workspace& workspace, const IndexRequest& request) {
    IndexTable table;
    table.columns = IndexColumns(request);
    ProgressGuard progress(workspace.molecules.Count());
    for (const std::string& name : workspace.molecules.Names()) {
        TMolecula molecule;
        IndexRow row;
        if (molecule.LoadFromFile(workspace.WorkFilePath(name))) {
            row = CalcIndexRow(molecule, request);
        } else {
            row.cells.resize(table.columns.size());
            row.cells.front() = name;
            row.notes.push_back(FormatMessage(workspace_messages::kIndexWorkFileUnreadable, name));
        }
        table.rows.push_back(std::move(row.cells));
        table.notes.insert(table.notes.end(), row.notes.begin(), row.notes.end());
        progress.Step();
    }
    return table;
}

} // namespace grafida
