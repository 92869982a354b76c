#pragma once

#include "platform/controls/CachedLists.h"
#include "platform/controls/QmSearchCombox.h"

// The picker combos over the host's cached tables: funds, their asset units and their combis, each
// limited by its list mode.

/// Funds, chosen by fund id.
class TFundCombox : public TListModePicker<TQmSearchCombox> {
    Q_OBJECT
public:
    using TListModePicker::TListModePicker;

protected:
    QList<TSearchItem> loadItems() const override;
};

/// Asset units, chosen by asset id; limited to the funds of SetFundID when it names any.
class TAssetCombox : public TListModePicker<TQmSearchCombox> {
    Q_OBJECT
public:
    using TListModePicker::TListModePicker;

    /// Limits the list to the funds of the ','-list (all when empty) and reloads it.
    void SetFundID(const QString& funds);

protected:
    QList<TSearchItem> loadItems() const override;

private:
    QStringList m_funds;
};

/// Combis, chosen by combi id; limited to the funds of SetFundID and the asset units of
/// SetAssetID when they name any.
class TCombiCombox : public TListModePicker<TQmSearchCombox> {
    Q_OBJECT
public:
    using TListModePicker::TListModePicker;

    /// Limits the list to the funds of the ','-list (all when empty) and reloads it.
    void SetFundID(const QString& funds);
    /// Limits the list to the asset units of the ','-list (all when empty) and reloads it.
    void SetAssetID(const QString& assets);

protected:
    QList<TSearchItem> loadItems() const override;

private:
    QStringList m_funds;
    QStringList m_assets;
};
