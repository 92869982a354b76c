/*
 * Derives the wording and the pages of the broker window from the site type and the menu's rights.
 * The site type is asked for on each call and not kept here, while PlanBrokerPages works from its
 * arguments alone.
 */
#include "basedata/brokers/BrokerWording.h"

#include "common/z9/Z9Public.h"

namespace {

constexpr char16_t kBrokerDealerSite[] = u"9";
constexpr char16_t kNoChannelSite[] = u"7";

} // namespace

QString BrokerSiteType() {
    return GetSysParameter(61022, QStringLiteral("0"));
}

bool IsBrokerDealerSite() {
    return BrokerSiteType() == kBrokerDealerSite;
}

QString BrokerDealerText(const QString& text) {
    return QString(text)
        .replace(QStringLiteral("券商"), QStringLiteral("经纪商"))
        .replace(QStringLiteral("营业部"), QStringLiteral("分仓通道"));
}

QString SiteText(const QString& text) {
    return IsBrokerDealerSite() ? BrokerDealerText(text) : text;
}

TBrokerPagePlan PlanBrokerPages(const QString& rights, const QString& siteType) {
    const bool dealer = siteType == kBrokerDealerSite;
    TBrokerPagePlan plan;
    const auto append = [&plan](const char* name, const QString& caption, const char* className) {
        plan.pages.append({QString::fromLatin1(name), caption, QString::fromLatin1(className)});
        // The broker page is tested before the first append, so its index 0 stands. Rights "12"
        // give 0, and "2" gives 1.
        if (plan.firstPageIndex == -1) {
            plan.firstPageIndex = 1;
        }
    };
    if (rights.contains(u'1')) {
        plan.brokerPage = true;
        plan.firstPageIndex = 0;
    }
    if (rights.contains(u'2')) {
        append("tbsBrokerConfig",
               dealer ? QStringLiteral("经纪商清算配置信息维护") : QStringLiteral("券商清算配置信息维护"),
               "TBrokerConfigSetFrameForm");
    }
    // A broker-dealer site or site type "7" gets no channel page; right "3" alone then leaves the
    // plan empty, with index -1.
    if (rights.contains(u'3') && !dealer && siteType != kNoChannelSite) {
        append("tbsBrokerChannel", QStringLiteral("券商交易通道信息维护"), "TBrokerchannelSetFrameForm");
    }
    if (rights.contains(u'5')) {
        append("tbsAccountVerify", QStringLiteral("券商柜台账号登录"), "TMAVUAccountVerifyFrameForm");
    }
    // Either digit grants the same single page.
    if (rights.contains(u'4') || rights.contains(u'6')) {
        append("tsAccountMgnt", QStringLiteral("资金账号维护"), "TFrmAccountMgnt");
    }
    return plan;
}
