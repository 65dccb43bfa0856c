#include "indices/Descriptors.h"
#include "indices/families/Families.h"

namespace grafida {

const std::vector<DescriptorFamily>& ScalarFamilies() {
    static const std::vector<DescriptorFamily> families = [] {
        using namespace families;
        return std::vector<DescriptorFamily>{BasicCounts(), DegreeIndices()};
    }();
    return families;
}

} // namespace grafida
