/*
 * Puts a single-choice combo or a check combo behind one captioned frame and fills it with
 * "code|text" items. Subclasses such as TfmFund build their rows in ownItems(); their filter
 * setters store the filter and call Refresh(), which replaces the items and sets the chosen codes
 * again. The inner control's value, changes and loss of focus are passed on as the frame's own.
 * Loading waits for the first read, set value or refreshing setter.
 */
#include "platform/controls/PickerFrames.h"

#include <algorithm>

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>

#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/memtable/Tabmem.h"

TfmBase::TfmBase(QWidget* parent) : QFrame(parent), m_caption(new QLabel(this)), m_layout(new QHBoxLayout(this)) {
    m_caption->setObjectName(QStringLiteral("lblCaption"));
    m_caption->hide();
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_caption);
}

QString TfmBase::GetCaption() const {
    return m_caption->text();
}

void TfmBase::SetCaption(const QString& caption) {
    m_caption->setText(caption);
    m_caption->setVisible(!caption.isEmpty());
}

void TfmBase::SetReadOnly(bool readOnly) {
    m_readOnly = readOnly;
}

// `body` and `control` are two views of the same picking control: the widget to lay out and the
// interface that reports changes. The previous body is deleted here, so a caller must drop its own
// pointers to it.
void TfmBase::setBody(QWidget* body, TQmControl* control) {
    delete m_body;
    m_body = body;
    m_layout->addWidget(body, 1);
    setFocusProxy(body);
    control->setOnChange([this] { userChanged(); });
    // Focus events go to the focus proxy where there is one; for a Tqmcheckcombo that is its line
    // edit, so a filter on the body itself would miss them.
    QWidget* focused = body->focusProxy() ? body->focusProxy() : body;
    focused->installEventFilter(this);
}

bool TfmBase::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && m_body &&
        watched == (m_body->focusProxy() ? m_body->focusProxy() : m_body)) {
        focusLeft(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event)->reason());
    }
    return QFrame::eventFilter(watched, event);
}

TfmListFrame::TfmListFrame(QWidget* parent) : TfmBase(parent) {
    // Builds the combo at once, so that control() has an inner control to return from here on.
    SetMultiSelect(false);
}

void TfmListFrame::SetSeparatorMode(int mode) {
    m_separatorMode = mode;
    if (m_checkCombo) {
        m_checkCombo->SetSeparatorMode(mode);
    }
}

void TfmListFrame::SetMultiSelect(bool multi) {
    // In the constructor both pointers are still null and MultiSelect() is already false; without
    // the pointer test the first combo would not be built.
    if ((m_combo || m_checkCombo) && multi == MultiSelect()) {
        return;
    }
    // Items and codes are read while the old control is still reachable. An unloaded frame passes
    // empty ones on and stays unloaded, so switching the mode does not trigger a load.
    const QStringList items = m_loaded ? Items() : QStringList();
    const QString codes = m_loaded ? control()->valueAsString() : QString();
    // Only the pointers are cleared here; setBody() deletes the old widget.
    m_combo = nullptr;
    m_checkCombo = nullptr;
    if (multi) {
        m_checkCombo = new Tqmcheckcombo(this);
        m_checkCombo->setObjectName(QStringLiteral("chkcboValue"));
        m_checkCombo->SetSeparatorMode(m_separatorMode);
        setBody(m_checkCombo, m_checkCombo);
    } else {
        m_combo = new TQmComboBox(this);
        m_combo->setObjectName(QStringLiteral("cboValue"));
        m_combo->SetShownText(m_shown);
        m_combo->SetListColumns(m_listColumns);
        setBody(m_combo, m_combo);
    }
    fill(items, codes);
    // The new control starts out editable, so the frame's read-only state is applied to it again.
    SetReadOnly(ReadOnly());
}

void TfmListFrame::SetItems(const QStringList& items) {
    m_fixedItems = items;
    // Refresh() prefers a source to fixed items, so a source left in place would hide these.
    m_source = nullptr;
    Refresh();
}

void TfmListFrame::SetDataSource(TPickerSource source) {
    m_source = std::move(source);
    m_fixedItems.reset();
    Refresh();
}

void TfmListFrame::Refresh() {
    const QString codes = m_loaded ? control()->valueAsString() : QString();
    m_loaded = true;
    QStringList items;
    if (m_source) {
        for (const auto& [code, name] : m_source()) {
            items.append(code + QLatin1Char('|') + name);
        }
    } else {
        // An empty list given to SetItems() still counts as set and shows nothing; ownItems() is
        // asked only when no list was given.
        items = m_fixedItems ? *m_fixedItems : ownItems();
    }
    fill(items, codes);
}

void TfmListFrame::SetShownText(TQmComboBox::TShownText shown) {
    // Kept in the frame as well, so that SetMultiSelect() can hand it to a combo built later.
    m_shown = std::move(shown);
    if (m_combo) {
        m_combo->SetShownText(m_shown);
    }
    Refresh();
}

void TfmListFrame::SetListColumns(int count) {
    m_listColumns = count;
    if (m_combo) {
        m_combo->SetListColumns(m_listColumns);
    }
    Refresh();
}

QStringList TfmListFrame::Items() const {
    ensureLoaded();
    return m_checkCombo ? m_checkCombo->Items() : m_combo->Items();
}

QStringList TfmListFrame::SelectedItems() const {
    ensureLoaded();
    if (m_checkCombo) {
        return m_checkCombo->CheckedItems();
    }
    return m_combo->ItemIndex() < 0 ? QStringList() : QStringList{m_combo->Items().value(m_combo->ItemIndex())};
}

// The check combo has a read-only state of its own, while the single combo is disabled as a whole.
void TfmListFrame::SetReadOnly(bool readOnly) {
    TfmBase::SetReadOnly(readOnly);
    if (m_checkCombo) {
        m_checkCombo->SetReadOnly(readOnly);
    } else {
        m_combo->setEnabled(!readOnly);
    }
}

QString TfmListFrame::valueAsString() const {
    ensureLoaded();
    return control()->valueAsString();
}

void TfmListFrame::setValueAsString(const QString& value) {
    // The load has to come first: a first Refresh() starts from empty codes and would wipe a value
    // set before it.
    ensureLoaded();
    control()->setValueAsString(value);
    valueSet();
}

QString TfmListFrame::columnValue(int column) const {
    ensureLoaded();
    return control()->columnValue(column);
}

void TfmListFrame::setColumnValue(int column, const QString& value) {
    ensureLoaded();
    control()->setColumnValue(column, value);
    valueSet();
}

TQmControl* TfmListFrame::control() const {
    return m_checkCombo ? static_cast<TQmControl*>(m_checkCombo) : m_combo;
}

void TfmListFrame::ensureLoaded() const {
    if (!m_loaded) {
        // Loading fills the inner control; it does not change the value the reader asks for.
        const_cast<TfmListFrame*>(this)->Refresh();
    }
}

// Items go in before the codes, because codes are matched against the listed items and
// Tqmcheckcombo::SetItems() unticks everything. There, a code that is no longer listed drops out
// of the value.
void TfmListFrame::fill(const QStringList& items, const QString& codes) {
    if (m_checkCombo) {
        m_checkCombo->SetItems(items);
    } else {
        m_combo->SetItems(items);
    }
    control()->setValueAsString(codes);
}

void TfmFund::SetOrgID(const QString& org) {
    m_org = org.trimmed();
    Refresh();
}

QStringList TfmFund::ownItems() const {
    QStringList items;
    for (const RFundInfo& fund : listedFunds(ListMode())) {
        // Ids are compared as text: " 7 " is trimmed to "7" and matches organisation 7, but "07"
        // matches none.
        if (!m_org.isEmpty() && QString::number(fund.l_org_id) != m_org) {
            continue;
        }
        items.append(QStringLiteral("%1|%2").arg(fund.l_fund_id).arg(fund.vc_fund_name));
    }
    return items;
}

void TfmAsset::SetFundID(const QString& funds) {
    m_funds = splitCodes(funds);
    Refresh();
}

void TfmAsset::SetAssetNoDisplay(bool on) {
    // Set before SetShownText(), whose Refresh() runs ownItems(), which sorts by this flag.
    m_assetNoDisplay = on;
    // Changes only what is shown. For an item starting with "12|" the asset with id 12 is looked
    // up for its number, and the item's code, hence the frame's value, stays "12".
    SetShownText(on ? [](const QString& item) {
        return AssetA(item.section(u'|', 0, 0).toInt()).vc_asset_no + u'|' + TQmComboBox::EntryText(item);
    }
                    : TQmComboBox::TShownText());
}

QStringList TfmAsset::ownItems() const {
    std::vector<RAsset> assets = listedAssets(m_funds, ListMode());
    if (m_assetNoDisplay) {
        // The numbers are compared as text, so "10" comes before "9"; units with equal numbers
        // keep the order of listedAssets().
        std::stable_sort(assets.begin(), assets.end(),
                         [](const RAsset& a, const RAsset& b) { return a.vc_asset_no < b.vc_asset_no; });
    }
    QStringList items;
    for (const RAsset& asset : assets) {
        items.append(QStringLiteral("%1|%2").arg(asset.l_asset_id).arg(asset.vc_asset_name));
    }
    return items;
}

void TfmCombi::SetFundID(const QString& funds) {
    m_funds = splitCodes(funds);
    Refresh();
}

void TfmCombi::SetAssetID(const QString& assets) {
    m_assets = splitCodes(assets);
    Refresh();
}

QStringList TfmCombi::ownItems() const {
    QStringList items;
    for (const RCombi& combi : listedCombis(m_funds, m_assets, ListMode())) {
        // The combi number is the code here, unlike in TCombiCombox, which puts the id first. The
        // id is column 2, counting from 0: "A1|Alpha|77|1" has the value "A1" and the id "77".
        items.append(
            QStringList{combi.vc_combi_no, combi.vc_combi_name, QString::number(combi.l_combi_id), combi.c_combi_status}
                .join(QLatin1Char('|')));
    }
    return items;
}

void TfmStockType::SetMarketNo(const QString& markets) {
    m_markets = splitCodes(markets);
    Refresh();
}

void TfmStockType::SetAssetClass(const QString& classes) {
    m_assetClasses = splitCodes(classes);
    Refresh();
}

QStringList TfmStockType::ownItems() const {
    QStringList items;
    for (const RStockType& type : listedStockTypes(m_markets, m_assetClasses)) {
        items.append(type.c_stock_type + QLatin1Char('|') + type.vc_stocktype_name);
    }
    return items;
}

void TfmDictionary::SetDictionaryNo(int dictionary) {
    m_dictionary = dictionary;
    Refresh();
}

QStringList TfmDictionary::ownItems() const {
    QStringList items;
    for (const RDictionary& item : listedDictionaryItems(m_dictionary)) {
        // Item "!" names the dictionary itself and is no choice.
        if (item.c_lemma_item != u"!" && !m_excluded.contains(item.c_lemma_item) &&
            (m_included.isEmpty() || m_included.contains(item.c_lemma_item))) {
            items.append(item.c_lemma_item + QLatin1Char('|') + item.vc_item_name);
        }
    }
    return items;
}
