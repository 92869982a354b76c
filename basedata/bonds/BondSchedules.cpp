/*
 * Supplies the bond schedule windows with their common parts: looking up a security, converting
 * typed percentages, building grids, queries, pickers and buttons, and arranging them in a window.
 * The functions keep no state of their own between calls; what they create gets the caller's
 * widget as owner or goes into the caller's layout. RunBondImport differs in that it keeps its
 * parser in a pointer held by the caller, so the parser outlives the call.
 */
#include "basedata/bonds/BondSchedules.h"

#include <utility>

#include <QColor>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "basedata/bonds/BondPickers.h"
#include "common/comm/qmComm.h"
#include "import/ParserLaunch.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/ClsBase.h"

// Scans the cached list from the start and returns the first entry that matches both values
// exactly. Callers have to recognise the empty row themselves, since a miss raises nothing.
RStockInfo StockInfoB(const QString& code, const QString& market) {
    for (const RStockInfo& stock : StockInfo().GetList()) {
        if (stock.vc_report_code == code && stock.c_market_no == market) {
            return stock;
        }
    }
    return RStockInfo();
}

QString PercentToFraction(const QString& percent) {
    // The text goes into statements as a number: only a plain decimal number is taken.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    QString digits = percent.trimmed();
    if (!decimal.match(digits).hasMatch()) {
        throw MavuError(QStringLiteral("不是有效的数字：") + percent);
    }
    const bool negative = digits.startsWith(u'-');
    if (negative || digits.startsWith(u'+')) {
        digits.remove(0, 1);
    }
    // Moves the point two places left. "12.5" splits into "12" and "5"; padding gives "012", its
    // last two digits go in front of the decimals ("125"), and "0" remains, so the result is
    // 0.125. The padding to three digits guarantees a digit before the point even for ".5", which
    // gives 0.005.
    QString whole = digits.section(u'.', 0, 0);
    QString decimals = digits.section(u'.', 1);
    whole = whole.rightJustified(3, u'0');
    decimals = whole.right(2) + decimals;
    whole.chop(2);
    // Surplus zeros go at both ends, but the last digit of the whole part stays: "0012.5" still
    // gives 0.125, and "100" gives 1 without a point.
    while (whole.size() > 1 && whole.startsWith(u'0')) {
        whole.remove(0, 1);
    }
    while (decimals.endsWith(u'0')) {
        decimals.chop(1);
    }
    const QString number = decimals.isEmpty() ? whole : whole + u'.' + decimals;
    // The sign was taken off before the shift and returns here, except for zero: "-0.00" gives
    // "0".
    return negative && number != u"0" ? u'-' + number : number;
}

TDBGridEh* NewScheduleGrid(QWidget* owner, const char* name) {
    auto* grid = new TDBGridEh(owner);
    grid->setObjectName(QString::fromLatin1(name));
    grid->SortLocal = true;
    return grid;
}

TQmBitBtn* NewScheduleButton(QWidget* owner, const char* name, const char* caption) {
    auto* button = new TQmBitBtn(owner);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromUtf8(caption));
    return button;
}

// The edits are cleared whether the inputs are being enabled or disabled. The colour is set
// without a colour group, which covers all groups, so a disabled input shows it too.
void SetScheduleInputs(std::initializer_list<TQmEdit*> cleared, std::initializer_list<QWidget*> inputs, bool enabled) {
    for (TQmEdit* edit : cleared) {
        edit->clear();
    }
    for (QWidget* input : inputs) {
        input->setEnabled(enabled);
        QPalette palette = input->palette();
        palette.setColor(QPalette::Base, enabled ? QColor(Qt::white) : palette.color(QPalette::Button));
        input->setPalette(palette);
    }
}

// Only prepares the query; opening it is not done here.
TQMQuery* NewGridQuery(QWidget* owner, TDBGridEh* grid, const QString& sql) {
    auto* query = new TQMQuery(owner);
    query->setDatabaseName(GetMainDatabaseName());
    query->SQL().Add(sql);
    grid->setDataSet(query);
    return query;
}

void SetUpBondMarketPicker(TfmListFrame* market) {
    market->setObjectName(QStringLiteral("fmMarket1"));
    market->SetCaption(QStringLiteral("交易市场:"));
    market->SetDataSource(BondMarketSource());
}

void SetUpBondCodePicker(TfmWzStockCode* code, std::function<bool()> validate) {
    code->setObjectName(QStringLiteral("fmStockCode1"));
    code->SetCaption(QStringLiteral("证券代码:"));
    code->SetCodeLength(8);
    code->SetCheckExist(true);
    code->setOnValidate(std::move(validate));
}

// The creating lambda holds className by reference, so it must not be kept beyond this call.
// `parser` is a reference as well: the caller's pointer has to stay valid while the import runs.
bool RunBondImport(TClsBase*& parser, const QString& className, QObject* owner, const QString& errorPrefix,
                   QAbstractButton* button) {
    return LaunchImportParser(parser, [&className, owner] { return TClsBase::CreateByName(className, owner); },
                              {button, errorPrefix});
}

void AddConfirmRow(QFormLayout* inputs, QWidget* ok, QWidget* cancel) {
    auto* confirm = new QHBoxLayout;
    confirm->addWidget(ok);
    confirm->addWidget(cancel);
    inputs->addRow(confirm);
}

// The stretch comes first and takes the spare width, which pushes the buttons to the right in the
// order given.
QHBoxLayout* NewButtonBar(std::initializer_list<QWidget*> buttons) {
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    for (QWidget* button : buttons) {
        bar->addWidget(button);
    }
    return bar;
}

// The inputs have stretch 1, so grid factors of 3 and 2 share the width roughly 3:2:1. The window
// must not have a layout yet, as Qt does not replace an existing one.
void LayOutScheduleWindow(QWidget* window, TDBGridEh* left, int leftStretch, TDBGridEh* right, int rightStretch,
                          QFormLayout* inputs, std::initializer_list<QWidget*> buttons, int width, int height) {
    auto* lists = new QHBoxLayout;
    lists->addWidget(left, leftStretch);
    lists->addWidget(right, rightStretch);
    lists->addLayout(inputs, 1);
    auto* layout = new QVBoxLayout(window);
    layout->addLayout(lists, 1);
    layout->addLayout(NewButtonBar(buttons));
    window->setFixedSize(width, height);
}
