/*
 * Keeps a typed report code and the security it names in step: when editing finishes, Refresh()
 * looks the code up and showStock() stores the row and shows its name. Only securities that pass
 * listed() can be found. The value is the typed text, not the row found, so an unknown code is
 * still returned and refusal() judges it.
 */
#include "platform/controls/WzStockCode.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>

#include "platform/controls/QmEdit.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// Whether one of the security's business classes is among `classes`.
bool tradesIn(const RStockInfo& stock, const QStringList& classes) {
    const QStringList own = splitCodes(stock.vc_busin_classes);
    return std::any_of(own.begin(), own.end(), [&](const QString& c) { return classes.contains(c); });
}

} // namespace

TfmWzStockCode::TfmWzStockCode(QWidget* parent) : TfmBase(parent), m_code(new TQmEdit), m_name(new QLabel) {
    m_code->setObjectName(QStringLiteral("edtCode"));
    m_name->setObjectName(QStringLiteral("lblName"));
    auto* body = new QWidget(this);
    auto* layout = new QHBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_code, 1);
    layout->addWidget(m_name, 1);
    body->setFocusProxy(m_code);
    setBody(body, m_code);
    connect(m_code, &QLineEdit::editingFinished, this, &TfmWzStockCode::Refresh);
}

void TfmWzStockCode::SetCodeLength(int bytes) {
    m_code->SetMaxLength(bytes);
}

// The limit setters look nothing up, so after a change of limits the stored row stays as it was
// until this runs.
void TfmWzStockCode::Refresh() {
    showStock(lookup(valueAsString()));
}

void TfmWzStockCode::SetInterCode(const QString& interCode) {
    const RStockInfo stock = StockInfoA(interCode);
    if (!stock.vc_inter_code.isEmpty() && listed(stock)) {
        m_code->SetAsString(stock.vc_report_code);
        // Shown directly, as a lookup by report code could land on another security that shares
        // it.
        showStock(stock);
    } else {
        m_code->SetAsString(QString());
        showStock(RStockInfo());
    }
    valueSet();
}

void TfmWzStockCode::SetReadOnly(bool readOnly) {
    TfmBase::SetReadOnly(readOnly);
    m_code->setReadOnly(readOnly);
}

QString TfmWzStockCode::valueAsString() const {
    return m_code->GetAsString().trimmed();
}

void TfmWzStockCode::setValueAsString(const QString& value) {
    m_code->SetAsString(value);
    Refresh();
    valueSet();
}

QString TfmWzStockCode::refusal() const {
    if (valueAsString().isEmpty()) {
        return TfmBase::refusal();
    }
    // Looks the code up anew, because m_found is only as recent as the last showStock().
    return !m_checkExist || !lookup(valueAsString()).vc_inter_code.isEmpty() ? QString() : QStringLiteral("不存在！");
}

// The except list wins: a type in both m_typeLimit and m_typeExcept is refused.
bool TfmWzStockCode::listed(const RStockInfo& stock) const {
    return (m_markets.isEmpty() || m_markets.contains(stock.c_market_no)) &&
           (m_typeLimit.isEmpty() || m_typeLimit.contains(stock.c_stock_type)) &&
           !m_typeExcept.contains(stock.c_stock_type) &&
           (m_assetClasses.isEmpty() || m_assetClasses.contains(stock.c_asset_class)) &&
           (m_businClasses.isEmpty() || tradesIn(stock, m_businClasses));
}

RStockInfo TfmWzStockCode::lookup(const QString& code) const {
    if (!code.isEmpty()) {
        for (const RStockInfo& stock : StockInfo().GetList()) {
            // The limits are tested within the search, so a first match outside them does not hide
            // a later one inside.
            if (stock.vc_report_code == code && listed(stock)) {
                return stock;
            }
        }
    }
    return RStockInfo();
}

void TfmWzStockCode::showStock(const RStockInfo& stock) {
    m_found = stock;
    m_name->setText(stock.vc_stock_name);
}
