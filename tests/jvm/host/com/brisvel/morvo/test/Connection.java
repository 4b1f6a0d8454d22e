package com.brisvel.morvo.test;

/**
 * The host's connection to a game server, in a run that plays against one: the host's methods hand it what the game
 * asks of the network. Every answer reaches the game on a later frame, never inside the call that asked.
 */
public interface Connection {
    /** The connection of the running host; none while a run only records the calls. */
    final class Current {
        public static Connection connection;

        private Current() {}
    }

    void send(String line);

    /** A line that the host's connection answers itself, as if the server had sent it. */
    void sendToSelf(String line);

    void loginAsGuest();

    /** Fetches an address into memory, or into a file when `path` is not null, which `zip` unpacks beside itself. */
    void download(String url, String path, boolean zip, long target, long owner);
}
