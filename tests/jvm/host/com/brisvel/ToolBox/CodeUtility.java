package com.brisvel.ToolBox;

import com.brisvel.morvo.test.Calls;

/** The device helpers: a phone, not a tablet. */
public final class CodeUtility {
    private CodeUtility() {}

    public static boolean checkIsPad_() { Calls.add("CodeUtility.checkIsPad_"); return false; }
    public static void vibration_(int milliseconds) { Calls.add("CodeUtility.vibration_", milliseconds); }
    public static int getTotalMemory_() { Calls.add("CodeUtility.getTotalMemory_"); return 4096; }
    public static void tapjoyActionComplete_(String action) { Calls.add("CodeUtility.tapjoyActionComplete_", action); }
}
