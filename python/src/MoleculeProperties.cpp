#include "MoleculeProperties.h"

#include "indices/MatrixTable.h"
#include "molecule/Messages.h"
#include "molecule/VertexProperties.h"
#include "numeric/Reporter.h"

#include <algorithm>
#include <cctype>

namespace grafida::python {

namespace {

bool SameLetters(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

const std::vector<std::string>& ComputedPropertyNames() {
    static const std::vector<std::string> names = {"SGI", "atomic charge", "Group mass"};
    return names;
}

TMolecula WithComputedProperties(const TMolecula& molecule) {
    TMolecula copy = molecule;
    if (!copy.Properties.FindByName("SGI"))
        CalcSGI(copy);
    // The charges need SGI and the distance matrix, as in the Properties command.
    if (copy.Properties.FindByName("SGI") && !copy.Properties.FindByName("atomic charge")) {
        // CalcCharges says nothing of its own when it fails; the Properties command
        // then names what failed, and so does this.
        const auto distances = BuildMatrix(copy, "DI", {});
        TFLOATARRAY charges;
        if (!distances || !CalcCharges(copy, *distances, charges))
            ShowError(molecule_messages::kErrorCalculating, "charges");
    }
    if (!copy.Properties.FindByName("Group mass"))
        CalcGroupMass(copy);
    return copy;
}

std::string PropertyNameOf(const TAtomProperties& properties, const std::string& name) {
    if (properties.FindByName(name))
        return name;
    for (const TAtomProperty& property : properties)
        if (SameLetters(property.Name, name))
            return property.Name;
    return name;
}

} // namespace grafida::python
