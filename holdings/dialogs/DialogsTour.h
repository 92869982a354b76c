#pragma once

/// Shows each shared holdings dialog once, in every mode it has, through the UI driver: the opener that lets
/// the host's tour picture them until the windows that open them exist. Returns 1.
int ShowHoldingsDialogs();
