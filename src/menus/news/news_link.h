#pragma once
/// What a tap on a news tile does. The link comes from the host, so only a plain web address is
/// opened; the one in-game action is the feedback mail.

#include <string_view>

#include "menus/news/news_item.h"

namespace Mox {

/// An http or https address with a host, and nothing in it a browser could take for more.
bool IsWebAddress(std::string_view url);

/// Opens the item's web page, or failing a link starts its in-game action; reports the tap. A
/// missing item does nothing.
void HandleNewsButton(const Common::NewsItem* item);

}  // namespace Mox
