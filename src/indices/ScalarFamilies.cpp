#include "indices/Descriptors.h"
#include "indices/families/Families.h"

namespace grafida {

const std::vector<DescriptorFamily>& ScalarFamilies() {
    static const std::vector<DescriptorFamily> families = [] {
        using namespace families;
        return std::vector<DescriptorFamily>{BasicCounts(), DistanceIndices(), DegreeIndices(), ChiIndices(),
                                             DistanceEdgeVectors()};
    }();
    return families;
}

} // namespace grafida
