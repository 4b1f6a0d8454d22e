package com.brisvel.morvo.test;

/** Reaches into the test's build of the library, which adds these entries to the game's own. */
public final class HostProbe {
    private HostProbe() {}

    /** Makes every host call of the game once; gives what each getter answered, one "name=value" a line. */
    public static native String callEveryHostMethod();

    /** Sends that many command lines within one call from Java. */
    public static native void sendMany(int count);

    /** Starts a download into memory and one into a file, for a record that the probe keeps. */
    public static native void startDownloads();

    /** What the record heard, then lets go of it: "read=N write=ok|fail|none". */
    public static native String downloadResult();

    /** Makes a GL ES 2 surface off the screen, current on this thread, as a phone's view would be. */
    public static native boolean openOffscreenSurface(int width, int height);

    /** The draw calls of the last frame drawn. */
    public static native int lastFrameDrawCalls();
}
