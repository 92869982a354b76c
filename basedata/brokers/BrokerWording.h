#pragma once

#include <QList>
#include <QString>

// What the broker window's frames and dialogs share: the site's wording and the window's pages.

/// The site type, system parameter 61022 (default "0"): "9" a broker-dealer site, "7" a site without trading
/// channels and counter accounts.
QString BrokerSiteType();
/// Under the broker-dealer wording (site type "9").
bool IsBrokerDealerSite();
/// `text` in the broker-dealer wording: "券商" reads "经纪商", and then "营业部" reads "分仓通道".
QString BrokerDealerText(const QString& text);
/// `text` in the wording of the site: BrokerDealerText on a broker-dealer site, else unchanged.
QString SiteText(const QString& text);

/// A page the broker window appends behind its broker page.
struct TBrokerPage {
    QString name;
    QString caption;
    /// The frame class that fills the page.
    QString className;
};

/// The pages the menu's extra rights and the site type give the broker window.
struct TBrokerPagePlan {
    /// Digit '1': the broker page with the branch list.
    bool brokerPage = false;
    /// The pages appended behind the broker page, in order.
    QList<TBrokerPage> pages;
    /// The page shown first; -1 when there is none.
    int firstPageIndex = -1;
};

/// The broker window's pages for the extra-rights text (a digit is granted wherever it occurs) and the site type.
TBrokerPagePlan PlanBrokerPages(const QString& rights, const QString& siteType);
