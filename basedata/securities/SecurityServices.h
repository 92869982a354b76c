#pragma once

// The server side of the security services, on the service bus while the module is loaded:
// "svr_dele_right" (clear type 2: a deleted security and every row that hangs on it) and "svc_instradjust"
// (the instruction adjustment after a security changed).

void registerSecurityServices();
void unregisterSecurityServices();
