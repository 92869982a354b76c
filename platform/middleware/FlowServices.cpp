/*
 * Answers five services by checking the request's form and recording it in one process-wide
 * journal guarded by a mutex. flowServices is the table of names and handlers that registering and
 * unregistering both walk. A handler first looks for a scripted failure, then checks the items and
 * records the call last, so a call that fails leaves no record. dataImport also tracks which
 * tables are under way, so its packets must arrive in a valid order of statuses.
 */
#include "platform/middleware/FlowServices.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/base/MavuError.h"
#include "platform/middleware/ServiceRegistry.h"

namespace {

// One planned failure, used up by the first call that fits it. Entries are tried in the order they
// were scripted.
struct Failure {
    QString service;
    QString text;
    QString match;
};

struct Journal {
    // Guards all the other fields. It is not recursive, so a function that takes it must not be
    // called by one that holds it.
    std::mutex mutex;
    std::vector<FlowServiceJournal::Call> calls;
    std::vector<FlowServiceJournal::ImportPacket> packets;
    std::vector<Failure> failures;
    std::map<int, int> lastStatus; ///< by type index: the status of the table's last packet until one of 3
};

Journal& journal() {
    // Created on first use, which C++ makes thread-safe, and shared by the handlers and the static
    // methods of FlowServiceJournal.
    static Journal j;
    return j;
}

/// Raises the scripted failure that this call meets, if any.
void failWhenScripted(const ServiceContext& context) {
    Journal& j = journal();
    std::lock_guard lock(j.mutex);
    const QString text = context.request.GetText();
    for (auto it = j.failures.begin(); it != j.failures.end(); ++it) {
        if (it->service == context.service && (it->match.isEmpty() || text.contains(it->match))) {
            // The text is copied first because erasing the entry destroys it. The throw leaves the
            // loop, so the invalidated iterator is not used again.
            const QString reply = it->text;
            j.failures.erase(it);
            throw MavuError(reply);
        }
    }
}

// Records a copy of the request. It takes the lock itself, so it must not be called with the lock
// held; dataImport, which already holds it, appends to the calls directly.
void keep(const ServiceContext& context) {
    Journal& j = journal();
    std::lock_guard lock(j.mutex);
    j.calls.push_back({context.service, context.request});
}

enum class Item { Text, Integer, Number };

/// Raises for a missing item or one whose text is not of its kind.
void requireItems(const ServiceContext& context, const std::vector<std::pair<QString, Item>>& items) {
    for (const auto& [name, kind] : items) {
        QString text;
        int integer = 0;
        double number = 0;
        // The type of the variable selects the GetItem overload and thereby the check. The values
        // read are dropped; only success counts.
        const bool ok = kind == Item::Text      ? context.request.GetItem(name, text)
                        : kind == Item::Integer ? context.request.GetItem(name, integer)
                                                : context.request.GetItem(name, number);
        if (!ok)
            throw MavuError(context.service + QStringLiteral("：参数") + name + QStringLiteral("缺失或有误"));
    }
}

// Reads a header item by position. The index counts from 0 while the error text counts from 1, so
// index 2 is reported as item 3.
int headerItem(const TqmPackage& request, int index, const QString& name) {
    int value = 0;
    bool ok = false;
    if (request.Count() > index && request.Name(index).compare(name, Qt::CaseInsensitive) == 0)
        value = request.Value(index).toInt(&ok);
    // One refusal covers three cases: the packet is too short, the item at this place has another
    // name, or its value is not an integer.
    if (!ok)
        throw MavuError(QStringLiteral("svc_data_import：第%1项应为%2").arg(index + 1).arg(name));
    return value;
}

/// Status 1 starts a table (anew); 2 and 3 continue one that 1 or 2 began; 3 ends it.
void checkStatus(std::map<int, int>& lastStatus, int typeIndex, int status) {
    // The caller must hold the journal's lock, since the map is shared.
    const bool open = lastStatus.count(typeIndex) > 0;
    // The statuses 1, 2, 3 pass in that order. A first packet with 2 or 3 is refused because the
    // table is not open, a 1 is accepted even for an open table, and any other status, such as 0,
    // is refused.
    if (status == 2 || status == 3 ? !open : status != 1)
        throw MavuError(QStringLiteral("svc_data_import：接口%1的传输状态%2有误").arg(typeIndex).arg(status));
    // An entry in the map means that the table is open, so after a 3 the next packet has to be a 1
    // again.
    if (status == 3)
        lastStatus.erase(typeIndex);
    else
        lastStatus[typeIndex] = status;
}

// Checks a packet of three header items followed by data1, data2 and so on, then records it both
// as a plain call and as a parsed packet.
int dataImport(ServiceContext& context) {
    failWhenScripted(context);
    const TqmPackage& request = context.request;
    FlowServiceJournal::ImportPacket packet;
    packet.typeIndex = headerItem(request, 0, QStringLiteral("i_type_index"));
    packet.status = headerItem(request, 1, QStringLiteral("c_translate_status"));
    const int count = headerItem(request, 2, QStringLiteral("i_record_count"));
    // Two records make five items in all. The header reads have shown that there are at least
    // three items, so a negative count fails here too.
    if (count != request.Count() - 3)
        throw MavuError(QStringLiteral("svc_data_import：记录数%1与数据项数不符").arg(count));
    for (int k = 1; k <= count; ++k) {
        // Row k sits at index k + 2, behind the header: data1 is at index 3 and is reported as
        // item 4.
        if (request.Name(k + 2).compare(QStringLiteral("data%1").arg(k), Qt::CaseInsensitive) != 0)
            throw MavuError(QStringLiteral("svc_data_import：第%1项应为data%2").arg(k + 3).arg(k));
        packet.rows.emplace_back(request.Value(k + 2));
    }
    Journal& j = journal();
    // Taken only now because failWhenScripted locks the same mutex. Checking the status and
    // recording the packet under one lock keeps a concurrent packet from getting in between.
    std::lock_guard lock(j.mutex);
    // This changes the table's state, so it comes after the other checks: a malformed packet
    // neither opens nor closes a table.
    checkStatus(j.lastStatus, packet.typeIndex, packet.status);
    j.calls.push_back({context.service, request});
    j.packets.push_back(std::move(packet));
    return 0;
}

// Builds a handler that owns its list of required items, since the handler outlives this call.
ServiceRegistry::Handler checkedService(std::vector<std::pair<QString, Item>> items) {
    return [items = std::move(items)](ServiceContext& context) {
        failWhenScripted(context);
        requireItems(context, items);
        keep(context);
        return 0;
    };
}

// The table is built anew on each call, so registerFlowServices may move the handlers out of its
// copy. Within a service the order of the items only decides which faulty one is reported first.
std::vector<std::pair<QString, ServiceRegistry::Handler>> flowServices() {
    return {
        {QStringLiteral("svc_data_import"), dataImport},
        {QStringLiteral("svc_GetHls"), checkedService({{QStringLiteral("FundIDs"), Item::Text}})},
        {QStringLiteral("svc_ZrtCjr"), checkedService({{QStringLiteral("l_session_no"), Item::Number},
                                                       {QStringLiteral("l_operator_no"), Item::Integer}})},
        {QStringLiteral("svc_RTGSCash"), checkedService({{QStringLiteral("l_date"), Item::Integer},
                                                         {QStringLiteral("l_fund_id"), Item::Integer},
                                                         {QStringLiteral("l_asset_id"), Item::Integer},
                                                         {QStringLiteral("l_target_fund"), Item::Integer},
                                                         {QStringLiteral("l_target_asset"), Item::Integer},
                                                         {QStringLiteral("l_operator_no"), Item::Integer},
                                                         {QStringLiteral("en_occur_balance"), Item::Number},
                                                         {QStringLiteral("l_basecombi_id"), Item::Integer},
                                                         {QStringLiteral("l_fillstockcombi_id"), Item::Integer},
                                                         {QStringLiteral("vc_currency_no"), Item::Text},
                                                         {QStringLiteral("vc_memo"), Item::Text}})},
        {QStringLiteral("svc_RTGSStock"), checkedService({{QStringLiteral("record0"), Item::Text},
                                                          {QStringLiteral("l_date"), Item::Integer},
                                                          {QStringLiteral("l_fund_id"), Item::Integer},
                                                          {QStringLiteral("l_target_fund"), Item::Integer},
                                                          {QStringLiteral("l_basecombi_id"), Item::Integer},
                                                          {QStringLiteral("l_target_combi"), Item::Integer},
                                                          {QStringLiteral("c_invest_type"), Item::Text},
                                                          {QStringLiteral("c_target_invest_type"), Item::Text},
                                                          {QStringLiteral("vc_stockholder_id"), Item::Text},
                                                          {QStringLiteral("vc_bind_seat"), Item::Text},
                                                          {QStringLiteral("l_count"), Item::Integer},
                                                          {QStringLiteral("vc_memo"), Item::Text},
                                                          {QStringLiteral("l_operator_no"), Item::Integer}})},
    };
}

} // namespace

void registerFlowServices() {
    for (auto& [name, handler] : flowServices())
        ServiceRegistry::instance().registerService(name, std::move(handler));
}

void unregisterFlowServices() {
    for (const auto& service : flowServices())
        ServiceRegistry::instance().unregisterService(service.first);
}

std::vector<FlowServiceJournal::Call> FlowServiceJournal::calls() {
    // The result is copied before the lock is released, so the caller can read it while further
    // calls arrive.
    std::lock_guard lock(journal().mutex);
    return journal().calls;
}

std::vector<FlowServiceJournal::ImportPacket> FlowServiceJournal::importPackets() {
    std::lock_guard lock(journal().mutex);
    return journal().packets;
}

void FlowServiceJournal::clear() {
    Journal& j = journal();
    std::lock_guard lock(j.mutex);
    // Clearing it all under one lock keeps a concurrent call from seeing half of it. Tables still
    // open are forgotten, so they must start again with status 1.
    j.calls.clear();
    j.packets.clear();
    j.failures.clear();
    j.lastStatus.clear();
}

void FlowServiceJournal::scriptFailure(const QString& service, const QString& text, const QString& match) {
    Journal& j = journal();
    std::lock_guard lock(j.mutex);
    // Failures add up: two scripted for the same service with an empty match fail its next two
    // calls.
    j.failures.push_back({service, text, match});
}
