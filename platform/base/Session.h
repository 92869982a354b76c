#pragma once

#include <QString>

namespace mavu {

/// The logged-in operator of this process. The host sets it at login; services and the
/// cached tables read the operator from here, never from a packet or a caller's argument.
class Session {
public:
    static int operatorNo();
    static QString operatorName();
    static void setOperator(int operatorNo, const QString& name);
    static void clear();
};

} // namespace mavu
