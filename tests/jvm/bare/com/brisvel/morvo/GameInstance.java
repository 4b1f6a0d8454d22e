package com.brisvel.morvo;

/** A main class that has none of the methods the game calls. */
public final class GameInstance {
    private GameInstance() {}
}
