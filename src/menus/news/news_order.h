#pragma once
/// The host's order list: "collection:id,id,id", the news to show by priority. The collection
/// number is read on its own first, so that a good number still counts when the rest is broken.

#include <stdexcept>
#include <string_view>
#include <vector>

namespace Mox::Common::NewsOrder {

struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The number before the first ':'. Throws ReadError when there is no ':' or no number.
int CollectionId(std::string_view order);
/// The item IDs after the first ':', in order; empty entries are dropped. Throws ReadError for an
/// entry that is not a whole number.
std::vector<int> ItemIds(std::string_view order);

}  // namespace Mox::Common::NewsOrder
