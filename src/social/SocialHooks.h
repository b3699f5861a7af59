// Points the pages that offer a social login (settings, friends) at LoginHandler and the social
// network's handler. Idempotent; without the service layer the hooks stay empty and the pages hide
// their login buttons.
#pragma once

namespace SocialHooks {
void Connect();
}
