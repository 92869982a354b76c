// The import entry of the module library: the host runs the registered import parsers from menus of their own.
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "common/comm/qmComm.h"
#include "import/ParserLaunch.h"
#include "platform/middleware/ClsBase.h"

namespace {

/// The parsers the host has run, by class name, each kept for the next run; the window that owns them frees them.
QHash<QString, QPointer<TClsBase>>& hostParsers() {
    static QHash<QString, QPointer<TClsBase>> parsers;
    return parsers;
}

} // namespace

/// Runs the import parser registered as field 1 of the host's parameter text ("menu;class;") as a window's
/// import button does, owned by `owner`; 1 when the import ran, 0 otherwise.
extern "C" int RunImportParser(QWidget* owner, const char* params) {
    const QString className = SplitField(QString::fromUtf8(params ? params : ""), 1, QLatin1Char(';')).trimmed();
    QPointer<TClsBase>& kept = hostParsers()[className.toLower()];
    TClsBase* parser = kept.data();
    const bool ran = LaunchImportParser(
        parser,
        [&]() -> TClsBase* {
            TClsBase* created = TClsBase::CreateByName(className, owner);
            if (!created) {
                ShowInfoBox(QStringLiteral("没有注册导入类[%1]").arg(className));
            }
            return created;
        },
        TImportLaunch{nullptr, QStringLiteral("数据导入出错:")});
    kept = parser;
    return ran ? 1 : 0;
}
