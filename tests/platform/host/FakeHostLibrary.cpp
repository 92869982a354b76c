// A stand-in for the new host's interface library ("ravif.dll"), with one export.

extern "C" int GetZoomSize() {
    return 125;
}
