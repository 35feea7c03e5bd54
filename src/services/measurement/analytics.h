#pragma once

#include "engine/task.h"

#include <string>

/// Reports what the player does to the analytics service.
namespace orvanta::analytics {

/// Sends the queued events from `initialize` on, and never ends.
engine::task<> events_dispatcher();
void initialize();

// Queued
void log_event(std::string name);
void on_tutorial_start();
void on_tutorial_step(const std::string& step);
/// Also tells attribution.
void on_tutorial_complete();
void on_levels_completed();
void on_rewarded_without_ad_watched();

// At once, initialised or not
void on_achievement(const std::string& name);
void on_ad_watched();

/// Our share of a price.
float get_revenue_multiplier();
/// Reports a completed purchase to attribution and, in US dollars where the rate can be had, to analytics.
void on_purchase_for_mmp_and_cloud(const std::string& product_id, const std::string& transaction_id,
                                   const std::string& purchase_token, const std::string& order_id, float price,
                                   const std::string& currency, const std::string& purchase_source, bool report);
engine::task<> send_cloud_purchase_event(float price, std::string currency, std::string product_id,
                                         std::string order_id, std::string transaction_id);

} // namespace orvanta::analytics
