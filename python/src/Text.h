#pragma once
// Text handed to Python. The core's strings are bytes, nearly always UTF-8; a record
// title in another encoding (Latin-1 "caf\xe9") must not make a whole call fail
// with UnicodeDecodeError, so such bytes keep their escape ("caf\\xe9") instead.

#include <pybind11/pybind11.h>
#include <string_view>
#include <vector>

namespace grafida::python {

pybind11::str TextOf(std::string_view bytes);
pybind11::list TextsOf(const std::vector<std::string>& texts);

} // namespace grafida::python
