#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace mavu::sql {
class Database;
}

namespace mavu::counter {

/// A request's fields by name, and the answer of the simulated counter.
using CounterRequest = QMap<QString, QString>;
struct CounterAnswer {
    int errorNo = 0;
    QString errorMsg;
    QList<QMap<QString, QString>> rows;
};

/// The counter's answer to one request of `functionNo`, from and into the tables tcounteraccount and
/// tcounterjournal (see TZiDoviVComm).
CounterAnswer serveCounter(sql::Database& db, int functionNo, const CounterRequest& request);

} // namespace mavu::counter
