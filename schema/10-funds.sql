-- Funds, currencies and markets: tables of the base-data windows not shared with the common services.

-- currencies and rates

-- markets and calendars

-- funds
