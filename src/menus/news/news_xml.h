#pragma once
/// The host's XML file of news items, read into a collection.

#include <string_view>

#include "menus/news/news_item.h"

namespace Mox::Common::NewsXml {

/// Every field starts at its default and takes what its element holds; missing elements keep the
/// default and unknown ones are passed over. Throws RecordXml::ReadError for text that is not a
/// collection.
NewsItemCollection Read(std::string_view text);

}  // namespace Mox::Common::NewsXml
