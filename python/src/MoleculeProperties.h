#pragma once
// The vertex properties a molecule offers Python: those it carries ("atomic mass",
// and whatever it was given) and those the program's Properties command computes
// ("SGI", "atomic charge", "Group mass"), computed here on a copy whenever asked.

#include "molecule/Molecula.h"

#include <string>
#include <vector>

namespace grafida::python {

// The names of the computed properties, in the order the Properties command computes them.
const std::vector<std::string>& ComputedPropertyNames();

// A copy of molecule with every computed property it lacks and that can be computed
// for it; failures say why through the current reporter and leave the property out.
// Call it on a task thread (TaskThreads), which collects what is said.
TMolecula WithComputedProperties(const TMolecula& molecule);

// The name of the property that name stands for among properties, compared without
// regard to case ("group mass" is "Group mass"); name itself when none matches.
std::string PropertyNameOf(const TAtomProperties& properties, const std::string& name);

} // namespace grafida::python
