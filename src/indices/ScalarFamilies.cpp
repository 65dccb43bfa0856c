#include "indices/Descriptors.h"
#include "indices/families/Families.h"

namespace grafida {

const std::vector<DescriptorFamily>& ScalarFamilies() {
    static const std::vector<DescriptorFamily> families = [] {
        using namespace families;
        std::vector<DescriptorFamily> list;
        for (auto* make : {BasicCounts, DistanceIndices, DegreeIndices, ChiIndices, PathCounts, KappaIndices,
                           WalkCounts, BertzComplexity, InformationIndices, TopologicalCharge,
                           DistanceEdgeVectors, DetourIndices, ClujIndices, SpectralScalars})
            list.push_back(make());
        return list;
    }();
    return families;
}

} // namespace grafida
