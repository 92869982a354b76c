#pragma once

#include "platform/controls/QmSearchCombox.h"

// The picker combos over the host's cached tables: funds, their asset units and their combis.

/// Funds, chosen by fund id.
class TFundCombox : public TQmSearchCombox {
    Q_OBJECT
public:
    using TQmSearchCombox::TQmSearchCombox;

protected:
    QList<TSearchItem> loadItems() const override;
};

/// Asset units, chosen by asset id; limited to the funds of SetFundID when it names any.
class TAssetCombox : public TQmSearchCombox {
    Q_OBJECT
public:
    using TQmSearchCombox::TQmSearchCombox;

    /// Limits the list to the funds of the ','-list (all when empty) and reloads it.
    void SetFundID(const QString& funds);

protected:
    QList<TSearchItem> loadItems() const override;

private:
    QStringList m_funds;
};

/// Combis, chosen by combi id; limited to the funds of SetFundID and the asset units of
/// SetAssetID when they name any.
class TCombiCombox : public TQmSearchCombox {
    Q_OBJECT
public:
    using TQmSearchCombox::TQmSearchCombox;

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
