#pragma once

#include <optional>

#include <QFrame>

#include "platform/controls/CachedLists.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmControl.h"

class QHBoxLayout;
class QLabel;
class Tqmcheckcombo;

/// The base of the picker frames: a caption before the frame's picking control. The frame is
/// the bound control; the control inside it carries no binding of its own.
class TfmBase : public QFrame, public TQmControl {
    Q_OBJECT
public:
    explicit TfmBase(QWidget* parent = nullptr);

    QString GetCaption() const;
    void SetCaption(const QString& caption);
    bool ReadOnly() const { return m_readOnly; }
    virtual void SetReadOnly(bool readOnly);

protected:
    /// Puts `body` after the caption, in place of the previous one; its changes and its leaving
    /// count as the frame's.
    void setBody(QWidget* body, TQmControl* control);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_readOnly = false;
    QLabel* m_caption;
    QHBoxLayout* m_layout;
    QWidget* m_body = nullptr;
};

/// A picker frame over a list of items ("code|text…"): a combo box for one choice, a check combo
/// with MultiSelect. Its value is the chosen code, or the chosen codes joined as the separator mode
/// says (by ',' unless set otherwise). The items
/// are the frame's own, unless its owner sets fixed items or a data source. They are loaded on
/// first use and again by Refresh().
class TfmListFrame : public TfmBase {
    Q_OBJECT
public:
    explicit TfmListFrame(QWidget* parent = nullptr);

    bool MultiSelect() const { return m_checkCombo != nullptr; }
    void SetMultiSelect(bool multi);
    /// The check combo's separator mode (Tqmcheckcombo::SetSeparatorMode), kept across SetMultiSelect.
    void SetSeparatorMode(int mode);
    /// Lists `items` in place of the frame's own.
    void SetItems(const QStringList& items);
    /// Lists the source's rows as "code|name" in place of the frame's own.
    void SetDataSource(TPickerSource source);
    /// Reloads the items; chosen codes still listed stay chosen.
    void Refresh();
    /// What the items of a single choice show (TQmComboBox::SetShownText); the items are reloaded.
    void SetShownText(TQmComboBox::TShownText shown);
    /// The columns of a single choice's drop-down table (TQmComboBox::SetListColumns); the items are reloaded.
    void SetListColumns(int count);
    QStringList Items() const;
    /// The whole texts of the chosen items.
    QStringList SelectedItems() const;
    QString GetValue() const { return valueAsString(); }
    void SetValue(const QString& codes) { setValueAsString(codes); }
    void SetReadOnly(bool readOnly) override;

    QString valueAsString() const override;
    void setValueAsString(const QString& value) override;
    QString columnValue(int column) const override;
    void setColumnValue(int column, const QString& value) override;

protected:
    /// The frame's own items.
    virtual QStringList ownItems() const { return {}; }

private:
    TQmControl* control() const;
    void ensureLoaded() const;
    void fill(const QStringList& items, const QString& codes);

    std::optional<QStringList> m_fixedItems;
    TPickerSource m_source;
    mutable bool m_loaded = false;
    int m_separatorMode = 1;
    TQmComboBox::TShownText m_shown;
    int m_listColumns = 0;
    TQmComboBox* m_combo = nullptr;
    Tqmcheckcombo* m_checkCombo = nullptr;
};

/// Funds: items "fund id|fund name", limited by the list mode.
class TfmFund : public TListModePicker<TfmListFrame> {
    Q_OBJECT
public:
    using TListModePicker::TListModePicker;
    /// Limits the list to the funds of the organisation (all when empty) and reloads it.
    void SetOrgID(const QString& org);

protected:
    QStringList ownItems() const override;

private:
    QString m_org;
};

/// Asset units: items "asset id|asset name", limited by the list mode and to the funds of SetFundID when it
/// names any. With the asset-number display the units are listed by asset number and show it in place of the id.
class TfmAsset : public TListModePicker<TfmListFrame> {
    Q_OBJECT
public:
    using TListModePicker::TListModePicker;
    /// Limits the list to the funds of the ','-list (all when empty) and reloads it.
    void SetFundID(const QString& funds);
    bool AssetNoDisplay() const { return m_assetNoDisplay; }
    void SetAssetNoDisplay(bool on);

protected:
    QStringList ownItems() const override;

private:
    QStringList m_funds;
    bool m_assetNoDisplay = false;
};

/// Combis: items "combi no|combi name|combi id|combi status", limited by the list mode and to the funds
/// of SetFundID and the asset units of SetAssetID when they name any.
class TfmCombi : public TListModePicker<TfmListFrame> {
    Q_OBJECT
public:
    using TListModePicker::TListModePicker;
    void SetFundID(const QString& funds);
    void SetAssetID(const QString& assets);

protected:
    QStringList ownItems() const override;

private:
    QStringList m_funds;
    QStringList m_assets;
};

/// Trade rivals: the rows of the data source its owner sets, "rival id|rival name".
class TfmTradeRival : public TfmListFrame {
    Q_OBJECT
public:
    using TfmListFrame::TfmListFrame;
};

/// Security types: items "type|type name" of the markets of SetMarketNo and the asset classes of SetAssetClass
/// (every one while a list is empty), once per type, in type order.
class TfmStockType : public TfmListFrame {
    Q_OBJECT
public:
    using TfmListFrame::TfmListFrame;
    /// Lists the types of the ','-list of markets and reloads.
    void SetMarketNo(const QString& markets);
    /// Lists the types of the ','-list of asset classes and reloads.
    void SetAssetClass(const QString& classes);

protected:
    QStringList ownItems() const override;

private:
    QStringList m_markets;
    QStringList m_assetClasses;
};

/// The items of one dictionary, "item|item name", in item order.
class TfmDictionary : public TfmListFrame {
    Q_OBJECT
public:
    using TfmListFrame::TfmListFrame;
    int DictionaryNo() const { return m_dictionary; }
    /// Lists the items of dictionary `dictionary` and reloads.
    void SetDictionaryNo(int dictionary);
    /// Leaves the items of the ','-list out of the dictionary's items; Refresh shows the change.
    void SetExcludeItems(const QString& items) { m_excluded = splitCodes(items); }
    /// Lists only the items of the ','-list (every item when it is empty); Refresh shows the change.
    void SetIncludeItems(const QString& items) { m_included = splitCodes(items); }

protected:
    QStringList ownItems() const override;

private:
    int m_dictionary = 0;
    QStringList m_excluded;
    QStringList m_included;
};
