/*
 * Builds the full family list once: the scalar families, with the eigenvalue families placed just
 * before the first atom-weighted family.
 */
#include "indices/Descriptors.h"
#include "indices/families/Families.h"

#include <algorithm>

namespace grafida {

const std::vector<DescriptorFamily>& AllDescriptorFamilies() {
    static const std::vector<DescriptorFamily> families = [] {
        // The eigenvalue columns follow the eigenvalue scalars and come before the
        // atom-weighted families (autocorrelation, Burden).
        std::vector<DescriptorFamily> all = ScalarFamilies();
        // The first family whose first column starts with ATS or BCUT; families without columns
        // never match. If none matches, position equals the size and the eigenvalue families go at
        // the end.
        auto atomWeighted = std::find_if(all.begin(), all.end(), [](const DescriptorFamily& family) {
            return !family.columns.empty() && (family.columns.front().name.starts_with("ATS") ||
                                               family.columns.front().name.starts_with("BCUT"));
        });
        const size_t position = static_cast<size_t>(atomWeighted - all.begin());
        std::vector<DescriptorFamily> eigenFamilies = families::EigenFamilies();
        all.insert(all.begin() + static_cast<std::ptrdiff_t>(position),
                   std::make_move_iterator(eigenFamilies.begin()),
                   std::make_move_iterator(eigenFamilies.end()));
        return all;
    }();
    return families;
}

} // namespace grafida
