/*
 * Stores text keys in chained buckets: Add puts an entry at the head of its chain without looking
 * for the key, so the walk in Find meets the newest one first. Clear, which the destructor runs
 * too, empties each chain from its head.
 */
#include "common/sysmgr/HashList.h"

#include <algorithm>
#include <bit>

#include "platform/base/Gbk.h"

// At least one bucket, because bucketOf takes the hash modulo their number.
THashList::THashList(int bucketCount) : m_buckets(std::size_t(std::max(bucketCount, 1)), nullptr) {}

THashList::~THashList() {
    // During destruction the virtual DoRemoveValue resolves to this class's version, not to a
    // derived one.
    Clear();
}

THashItem*& THashList::bucketOf(const QString& key) {
    return m_buckets[HashOf(key) % m_buckets.size()];
}

void THashList::Add(const QString& key, void* value) {
    THashItem*& head = bucketOf(key);
    head = new THashItem{head, key, value};
}

void* THashList::ValueOf(const QString& key) const {
    const THashItem* item = *const_cast<THashList*>(this)->Find(key);
    return item ? item->Value : nullptr;
}

THashItem** THashList::Find(const QString& key) {
    THashItem** link = &bucketOf(key);
    while (*link && (*link)->Key != key) {
        link = &(*link)->Next;
    }
    return link;
}

void THashList::Clear() {
    for (THashItem*& head : m_buckets) {
        while (head) {
            THashItem* item = head;
            head = item->Next;
            DoRemoveValue(item->Value);
            delete item;
        }
    }
}

void THashList::DoRemoveValue(void*& value) {
    if (m_onRemoveValue) {
        m_onRemoveValue(value);
    }
}

std::uint32_t THashList::HashOf(const QString& key) const {
    std::uint32_t hash = 0;
    // For "AB", 65 rotates to 260, and 260 xor 66 gives 326.
    for (const char byte : toGbk(key)) {
        hash = std::rotl(hash, 2) ^ std::uint8_t(byte);
    }
    return hash;
}
