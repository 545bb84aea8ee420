#pragma once
/// Multicast events. Handlers may subscribe and unsubscribe while the event is being raised.
/// A component's subscriptions end with it: components are sigc::trackable, so binding a member
/// function with sigc::mem_fun ties the connection to the component's lifetime.

#include <sigc++/signal.h>

namespace engine {

template <typename... Args>
using Event = sigc::signal<void(Args...)>;

using Subscription = sigc::connection;
using Trackable = sigc::trackable;

}  // namespace engine
