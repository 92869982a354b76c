// The import split button of the security list: its five imports, the default item kept per menu code in
// import.ini, and the one way the four framework imports start.
#include "basedata/securities/stockinfo/StockInfoSetFrame.h"

#include <array>

#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QToolButton>

#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/TemplateBar.h"
#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/ClsBase.h"

namespace {

/// The framework imports by item index (index 2, the interbank import, runs outside the framework).
struct FrameworkImport {
    // Name given to TClsBase::CreateByName and key of the parser cache; null at index 2, which
    // ImportItemClick routes elsewhere.
    const char* parserClass;
    // UTF-8 text set before the exception message in the error box.
    const char* errorPrefix;
};

// The order must match importItems() and the button array in runFrameworkImport, because one index
// addresses all three. The null entry keeps indexes 3 and 4 in place.
constexpr std::array<FrameworkImport, 5> kImports{{
    {"TGBxxImport", "证券导入股本出错:"},
    {"TStockNetPriceImport", "开放式基金净值导入出错:"},
    {nullptr, nullptr},
    {"TChinaBondInfoImport", "中债登(上清所)估值数据导入出错:"},
    {"TCSIBondImport", "中证估值数据导入出错:"},
}};

QString importIniPath() {
    return mavu::Settings::besideHost(QStringLiteral("import.ini"));
}

const QString kDefaultSection = QStringLiteral("DeFault");

/// The stored index; anything but a whole number 0..4 is item 0.
int storedImportIndex(const QString& menuCode) {
    bool ok = false;
    const int index = mavu::Settings::read(importIniPath(), kDefaultSection, menuCode, 0).toString().toInt(&ok);
    return ok && index >= 0 && index <= 4 ? index : 0;
}

} // namespace

void TStockInfoSetFrameForm::createImportMenu() {
    pmimport = btnimport->menu();
    pmimport->setObjectName(QStringLiteral("pmimport"));
    // An action group is exclusive by default, so checking one import unchecks the others and
    // N7Click finds at most one checked.
    auto* group = new QActionGroup(pmimport);
    const auto item = [&](const char* name, const QString& caption) {
        QAction* action = pmimport->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        group->addAction(action);
        // Qt emits triggered on activation but not on setChecked, so the default can be checked in
        // code without starting an import.
        connect(action, &QAction::triggered, this, reported([this, action] { ImportItemClick(action); }));
        return action;
    };
    N4 = item("N4", QStringLiteral("证券分析数据"));
    N5 = item("N5", QStringLiteral("投资基金净值"));
    N6 = item("N6", QStringLiteral("银行间"));
    N9 = item("N9", QStringLiteral("中债登(上清所)估值数据"));
    N10 = item("N10", QStringLiteral("中证估值数据"));
    pmimport->addSeparator();
    // Left out of the group and not checkable, so choosing it leaves the checked import as it is
    // for N7Click to read.
    N7 = pmimport->addAction(QStringLiteral("设置当前选项为默认"));
    N7->setObjectName(QStringLiteral("N7"));
    connect(N7, &QAction::triggered, this, reported([this] { N7Click(); }));
    connect(btnimport, &QToolButton::clicked, this, reported([this] { btnimportClick(); }));
    const auto hidden = [this](const char* name, const QString& caption) {
        QToolButton* button = NewBarButton(tbrExtraBtn, QString::fromLatin1(name), caption);
        button->setVisible(false);
        return button;
    };
    btnGBxxImport = hidden("btnGBxxImport", QStringLiteral("证券分析数据导入"));
    btnChinaBondImport = hidden("btnChinaBondImport", QStringLiteral("中债登(上清所)估值数据导入"));
    btnNetPriceImport = hidden("btnNetPriceImport", QStringLiteral("投资基金净值导入"));
    btnCurb = hidden("btnCurb", QStringLiteral("银行间导入"));
    btnCSIBondImport = hidden("btnCSIBondImport", QStringLiteral("中证估值数据导入"));
    connect(btnCurb, &QToolButton::clicked, this, reported([this] { btnCurbClick(); }));
}

QList<QAction*> TStockInfoSetFrameForm::importItems() const {
    // The position in this list is the number stored in import.ini and the index into kImports;
    // reordering would change what stored defaults mean.
    return {N4, N5, N6, N9, N10};
}

void TStockInfoSetFrameForm::initImportDefault() {
    const QList<QAction*> items = importItems();
    for (QAction* item : items) {
        // The five items share one right, so they appear or disappear together.
        item->setVisible(hasRight('3'));
    }
    QAction* chosen = nullptr;
    if (QFile::exists(importIniPath())) {
        chosen = items.at(storedImportIndex(MenuCode));
    }
    // Without a file, or when the stored item is hidden, the first visible item is taken; if none
    // is visible, the first item of the list stays chosen.
    if (!chosen || !chosen->isVisible()) {
        chosen = items.first();
        for (QAction* item : items) {
            if (item->isVisible()) {
                chosen = item;
                break;
            }
        }
    }
    chosen->setChecked(true);
    setImportDefault(chosen);
}

// Changes only the remembered item and the button text; writing import.ini is left to N7Click.
void TStockInfoSetFrameForm::setImportDefault(QAction* item) {
    m_defaultImport = item;
    btnimport->setText(QStringLiteral("导入-") + item->text());
}

void TStockInfoSetFrameForm::btnimportClick() {
    // Releases the pressed look before the import, which may hold the thread for long.
    btnimport->setDown(false);
    // Needs initImportDefault to have run, because ImportItemClick uses the item at once.
    ImportItemClick(m_defaultImport);
}

void TStockInfoSetFrameForm::N7Click() {
    const QList<QAction*> items = importItems();
    // Index 0 is what gets stored when no item is checked.
    int index = 0;
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i)->isChecked()) {
            index = i;
        }
    }
    mavu::Settings::write(importIniPath(), kDefaultSection, MenuCode, index);
    setImportDefault(items.at(index));
}

void TStockInfoSetFrameForm::ImportItemClick(QAction* item) {
    // A click on the split button itself reaches this point without checking anything, so the item
    // is checked here and N7Click would then store the import that was last started.
    item->setChecked(true);
    const int index = int(importItems().indexOf(item));
    if (index == 2) {
        btnCurbClick();
    } else if (index >= 0) {
        runFrameworkImport(index);
    }
}

void TStockInfoSetFrameForm::runFrameworkImport(int index) {
    const FrameworkImport& import = kImports.at(std::size_t(index));
    QToolButton* button =
        std::array<QToolButton*, 5>{btnGBxxImport, btnNetPriceImport, btnCurb, btnChinaBondImport, btnCSIBondImport}.at(
            std::size_t(index));
    const QString parserClass = QString::fromLatin1(import.parserClass);
    button->setEnabled(false);
    bool imported = false;
    try {
        // A reference to the cache slot: the parser created is kept and reused by the next run,
        // while a failed creation leaves the slot null and is tried again.
        TClsBase*& parser = m_parsers[parserClass];
        if (!parser) {
            parser = TClsBase::CreateByName(parserClass, this);
        }
        if (!parser) {
            throw MavuError(QStringLiteral("导入类[") + parserClass + QStringLiteral("]没有注册"));
        }
        parser->UseADO = false;
        // A failed connection is reported here; a configuration dialog that returns false ends the
        // run quietly with imported still false.
        if (!parser->InitConnection(GetMainDatabaseName())) {
            ShowInfoBox(QStringLiteral("数据导入初始化失败"));
        } else if (parser->ShowConfig(1)) {
            // The SQL-wait cursor of the run.
            const TWaitCursor cursor(Qt::BusyCursor);
            if (QWidget* progress = parser->GetProgressForm()) {
                progress->show();
                // Only the share-capital import handles pending events here, which lets its form
                // paint before Execute takes the thread.
                if (index == 0) {
                    QApplication::processEvents();
                }
            }
            imported = parser->Execute();
            // Sent whatever Execute returned, but skipped when it throws.
            SysSendMsg(QStringLiteral("tstockinfo"), 0);
        }
    } catch (const std::exception& error) {
        ShowInfoBox(QString::fromUtf8(import.errorPrefix) + errorMessage(error));
    }
    // Requeries only after a successful import and only if the list is already open.
    if (imported && queryInfo->Active()) {
        RefreshQuery();
    }
    button->setEnabled(true);
}
