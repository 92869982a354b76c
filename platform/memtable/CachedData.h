#pragma once

#include <functional>
#include <utility>

#include <QReadWriteLock>
#include <QStringList>

#include "platform/base/Session.h"

namespace mavu::memtable {

/// One object of the host's cache, as the refresh notifications reach it.
class CachedTableBase {
public:
    virtual ~CachedTableBase() = default;
    /// Forgets the cached data; the next read loads it again.
    virtual void invalidate() = 0;
    /// Reloads what a refresh message names; `fields` are the message fields after the table name.
    virtual void refresh(const QStringList& fields) = 0;
};

/// Takes the refresh versions and starts polling before the first load (the registry's part).
void beforeLoad();

/// Data loaded from the database on first read and kept until invalidated. Data bound to the login
/// operator is loaded for the session's operator and loaded again when that operator changes.
/// Reads share a lock; a load holds it exclusively.
template <typename Data> class CachedData : public CachedTableBase {
public:
    using Loader = std::function<Data(int operatorNo)>;
    enum Binding { Shared, PerOperator };

    CachedData(Loader load, Binding binding) : m_load(std::move(load)), m_binding(binding) {}

    void invalidate() override {
        QWriteLocker lock(&m_lock);
        m_loaded = false;
        m_data = Data();
    }
    void refresh(const QStringList&) override { invalidate(); }

protected:
    /// `f(data)` on the loaded data, under the shared lock.
    template <typename F> auto read(F&& f) const {
        const int operatorNo = m_binding == PerOperator ? mavu::Session::operatorNo() : 0;
        for (;;) {
            {
                QReadLocker lock(&m_lock);
                if (m_loaded && m_operatorNo == operatorNo) {
                    return f(std::as_const(m_data));
                }
            }
            QWriteLocker lock(&m_lock);
            if (!m_loaded || m_operatorNo != operatorNo) {
                beforeLoad();
                m_data = m_load(operatorNo);
                m_operatorNo = operatorNo;
                m_loaded = true;
            }
        }
    }
    /// `f(data)` on the data when it is loaded, under the exclusive lock; nothing when it is not.
    template <typename F> void update(F&& f) {
        QWriteLocker lock(&m_lock);
        if (m_loaded) {
            f(m_data);
        }
    }

private:
    Loader m_load;
    Binding m_binding;
    mutable QReadWriteLock m_lock;
    mutable bool m_loaded = false;
    mutable int m_operatorNo = 0;
    mutable Data m_data;
};

} // namespace mavu::memtable
