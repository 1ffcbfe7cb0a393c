#pragma once
// The names under which the shared value types travel through queued
// signals and QVariants. The composition root calls this once, before the
// QML module is registered and before the gateway is made.

void registerSharedMetaTypes();
