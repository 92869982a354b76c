#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QString>

/// One entry of a THashList chain.
struct THashItem {
    THashItem* Next = nullptr;
    QString Key;
    void* Value = nullptr; ///< not owned
};

/// Text keys to untyped references in a fixed number of chained buckets. Filled, read and cleared as a
/// whole: there is no removal of single keys, and a later Add of a key hides the earlier one.
class THashList {
public:
    /// Called for every value Clear drops.
    using RemoveValueHandler = std::function<void(void*& value)>;

    explicit THashList(int bucketCount);
    virtual ~THashList();
    THashList(const THashList&) = delete;
    THashList& operator=(const THashList&) = delete;

    void Add(const QString& key, void* value);
    /// The value of the newest entry of key (case-sensitive), or nullptr.
    void* ValueOf(const QString& key) const;
    /// The link that points to the entry of key, or the chain's final empty link.
    THashItem** Find(const QString& key);
    /// Drops every entry, calling the handler with each value in chain order.
    void Clear();
    void SetOnRemoveValue(RemoveValueHandler handler) { m_onRemoveValue = std::move(handler); }

protected:
    /// Rotate left by 2 and exclusive-or each byte of the key's GBK form.
    virtual std::uint32_t HashOf(const QString& key) const;
    virtual void DoRemoveValue(void*& value);

private:
    THashItem*& bucketOf(const QString& key);

    std::vector<THashItem*> m_buckets;
    RemoveValueHandler m_onRemoveValue;
};
