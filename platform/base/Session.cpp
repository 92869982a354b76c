#include "platform/base/Session.h"

#include <QMutex>

namespace mavu {

namespace {

struct State {
    QMutex mutex;
    int operatorNo = 0;
    QString name;
};

State& state() {
    // Allocated once and never freed: the module library's unload hook uses it after the exit handlers have
    // destroyed every static object.
    static auto* s = new State();
    return *s;
}

} // namespace

int Session::operatorNo() {
    QMutexLocker lock(&state().mutex);
    return state().operatorNo;
}

QString Session::operatorName() {
    QMutexLocker lock(&state().mutex);
    return state().name;
}

void Session::setOperator(int operatorNo, const QString& name) {
    QMutexLocker lock(&state().mutex);
    state().operatorNo = operatorNo;
    state().name = name;
}

void Session::clear() {
    setOperator(0, QString());
}

} // namespace mavu
