package com.brisvel.morvo.test;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** What the game asked of the host, one line a call: "Class.method arg arg ...". */
public final class Calls {
    public static final List<String> made = new ArrayList<>();

    /** The nickname that the host hands out and expects back: Chinese and an emoji beyond the basic plane. */
    public static final String NICKNAME = "小明\uD83D\uDE00";

    private Calls() {}

    public static void add(String method, Object... arguments) {
        StringBuilder line = new StringBuilder(method);
        for (Object argument : arguments) line.append(' ').append(describe(argument));
        made.add(line.toString());
    }

    static String describe(Object value) {
        if (value == null) return "null";
        if (value instanceof String[]) return Arrays.toString((String[]) value);
        if (value instanceof float[]) return Arrays.toString((float[]) value);
        if (value instanceof byte[]) return Arrays.toString((byte[]) value);
        return value.toString();
    }
}
