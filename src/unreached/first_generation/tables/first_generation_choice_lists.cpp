#include "unreached/first_generation/tables/first_generation_parts.h"

#include "unreached/shared_lists.h"

namespace orbanu::first_generation {
namespace {

// The list ids in the order of their labels: resolution (FGR), video bitrate
// (FGV), frame rate (FGF), aspect mode (FGA), audio bitrate (FGB) and sample
// rate (FGS).
constexpr auto kChoiceLists = unreached::ListsNamedBy<&unreached::SharedList::firstGenerationId>(kAllSelectors);

}  // namespace

std::span<const ChoiceList> ChoiceLists() { return kChoiceLists; }

}  // namespace orbanu::first_generation
