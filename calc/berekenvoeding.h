#pragma once

class Store;
class SysInfo;

// Takes every "PM" and "PM2" out of the station, then walks it from the bus node with a budget
// for the system and the I/O supply, inserting "PM2" and/or "PM" in front of the module at
// which a budget runs out. Changes the sequence only.
void BerekenVoeding(Store& store, SysInfo& sysInfo);
