#pragma once

#include <vector>

#include <QString>

#include "platform/middleware/QmPackage.h"

// The server side of the services the flow steps call: the valuation system's import service svc_data_import
// (reached over the second channel) and the back-office services svc_GetHls, svc_ZrtCjr, svc_RTGSCash and
// svc_RTGSStock. Their effects live outside this installation: each handler checks the form of the request,
// keeps it in the journal below and answers 0.

/// Registers the handlers with the service bus / takes them off again.
void registerFlowServices();
void unregisterFlowServices();

/// What the flow services received, for the tests and the demo to read.
class FlowServiceJournal {
public:
    struct Call {
        QString service;
        TqmPackage request;
    };
    /// One packet of svc_data_import: its header and its rows, each row a name=value packet.
    struct ImportPacket {
        int typeIndex = 0;
        int status = 0;
        std::vector<TqmPackage> rows;
    };

    static std::vector<Call> calls();
    static std::vector<ImportPacket> importPackets();
    /// Forgets the calls and packets, the scripted failures and the state of unfinished tables.
    static void clear();
    /// The next call of `service` whose request text holds `match` (any call for an empty match) fails: it
    /// answers -1 with `text` and is not kept.
    static void scriptFailure(const QString& service, const QString& text, const QString& match = QString());
};
