#include "basedata/derivatives/swaps/SwapLists.h"

#include <QLocale>

#include "common/z9/Z9Public.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/FieldConvert.h"

QString ScaledText(const QString& text, double factor) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? mavu::dataset::floatToStr(value * factor) : text;
}

TFieldText PercentText() {
    return [](const QString& text, const TRowField&) { return text.isEmpty() ? text : ScaledText(text, 100); };
}

TFieldText GroupedPercentText(int decimals) {
    return [decimals](const QString& text, const TRowField&) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok ? QLocale(QLocale::English).toString(value * 100, 'f', decimals) : text;
    };
}

void SetPercentEdit(TQmEdit* edit, int decimals, double min, double max, int length) {
    edit->SetKind(heNumeric);
    edit->SetNumericPrec(decimals);
    edit->SetMin(min);
    edit->SetMax(max);
    edit->SetMaxLength(length);
}

void ShowFundWord(TDBGridEh* grid) {
    QList<TColumnEh> columns = grid->Columns();
    for (TColumnEh& column : columns) {
        column.Caption.replace(QStringLiteral("@JJ@"), GetFundCaption());
    }
    grid->setColumns(columns);
}

QList<TColumnEh> ContractColumns(std::span<const char* const[2]> rows, const QStringList& unsaved, QStringList& saved) {
    QList<TColumnEh> columns;
    for (const auto& row : rows) {
        const QString name = QString::fromLatin1(row[0]);
        columns.append(GridColumn(row[1], name, 100));
        if (!name.startsWith(QLatin1String("VC_FUND_")) && !unsaved.contains(name)) {
            saved.append(name);
        }
    }
    return columns;
}
