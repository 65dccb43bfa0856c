#pragma once
// The texts the Python module says itself; it has none of its own now and passes on
// those of the layers below (an unknown matrix code is the matrix table's). Kept letter
// for letter; see numeric/Messages.h for how the layers share their texts.

namespace grafida::python_messages {} // namespace grafida::python_messages
