/*
 * Forwards each call to the default Tuxedo connection, passing negative results through and
 * turning others into 0.
 */
#include "platform/middleware/Dbftuxedo.h"

#include "platform/middleware/Tuxedo.h"

int Dbftuxedo::CallService(const QString& service, const QString& request, QString& reply) {
    const int result = Tuxedo::CallService(service, request, reply);
    return result < 0 ? result : 0;
}
