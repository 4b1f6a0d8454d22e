package com.brisvel.morvo.test;

import com.brisvel.morvo.Data.AchieveData;
import com.brisvel.morvo.Data.CompeteData;
import com.brisvel.morvo.Data.DesktopData;
import com.brisvel.morvo.Data.GameData;
import com.brisvel.morvo.Data.InviteData;
import com.brisvel.morvo.Data.LobbyAction;
import com.brisvel.morvo.Data.LobbyInfo;
import com.brisvel.morvo.Data.ProfileData;
import com.brisvel.morvo.Data.PurchaseData;
import com.brisvel.morvo.Data.SettingData;
import com.brisvel.morvo.Data.ShopData;
import com.brisvel.morvo.GameInstance;
import java.io.BufferedReader;
import java.io.BufferedWriter;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.OutputStreamWriter;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.function.BooleanSupplier;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * Plays the library as a phone's host does, from the launch through the guest's login and the lobby to a finished hand
 * at the poker table and back to the lobby. This side owns the frame loop, the touches and the connection, which
 * reaches the offline server in a process of its own; the server runs on the frames' clock from a fixed seed, so the
 * run repeats exactly. Touches are pixels of a 1280x720 surface, where the player's finger would land.
 *
 * usage: HandMain LIBRARY PACKAGE DATA-FOLDER SERVER-PROGRAM
 */
public final class HandMain implements Connection {
    private static final float FRAME = 1f / 60;
    private static final int SEED = 1;

    // Where the buttons are on a 1280x720 surface.
    private static final int[] GUEST_BUTTON = {950, 155};
    private static final int[] BRING_IN_BUTTON = {640, 547};
    /** The leave dialog's "leave". */
    private static final int[] LEAVE_BUTTON = {587, 545};
    /** The control bar's middle button: call, or check when there is nothing to call. */
    private static final int[] CALL_OR_CHECK_BUTTON = {726, 687};

    private static final Pattern USER_ID = Pattern.compile("\"userid\":\"([^\"]+)\"");
    /** Keys among the table's that no data class decodes. */
    private static final List<Integer> DECODED_BY_NOBODY = List.of(81, 115, 116, 134);
    private static final List<String> ACTIONS = List.of("call", "check", "allin", "fold", "raise");

    /** The host that plays, for the report of a failure. */
    private static HandMain running;

    private final BufferedWriter toServer;
    private final BufferedReader fromServer;
    private final Path content;
    /** The game's own folder. */
    private final Path writable;

    /** The game's command lines, in order. */
    private final List<String> sent = new ArrayList<>();
    /** The host's own answers, which reach the game at the start of the next frame. */
    private final List<Runnable> due = new ArrayList<>();
    private double clock;
    private String userId = "";

    // The course of the hand, as the messages that the game is handed tell it.
    private boolean tableEntered;
    private int myTurns;
    private int turnsAnswered;
    /** How many hands the game had readied when the pots of his first hand were paid; -1 before. */
    private int readiesAtPayout = -1;

    private HandMain(Process server, Path content, Path writable) {
        this.content = content;
        this.writable = writable;
        toServer = new BufferedWriter(new OutputStreamWriter(server.getOutputStream(), StandardCharsets.UTF_8));
        fromServer = new BufferedReader(new InputStreamReader(server.getInputStream(), StandardCharsets.UTF_8));
    }

    public static void main(String[] args) throws IOException, InterruptedException {
        System.load(args[0]);
        Path data = Path.of(args[2]);
        Path serverData = Files.createDirectories(data.resolve("server"));
        Path gameData = Files.createDirectories(data.resolve("game"));
        Process process = new ProcessBuilder(args[3], serverData.toString(), Integer.toString(SEED))
                              .redirectError(ProcessBuilder.Redirect.INHERIT)
                              .start();
        HandMain host = new HandMain(process, Path.of(args[1], "content"), gameData);
        // A fresh install: the device remembers nobody and has signed in nowhere.
        GameInstance.rememberedAccount = "";
        GameInstance.facebookToken = "";
        Connection.Current.connection = host;
        running = host;
        try {
            host.play(args[1], gameData.toString());
        } finally {
            Connection.Current.connection = null;
            process.getOutputStream().close();
        }
        expect(process.waitFor(), 0, "the server's status");
        System.out.println("all checks passed");
    }

    private void play(String packageFolder, String gameData) throws IOException {
        GameInstance.nativeStart(1280, 720, packageFolder, gameData, false);

        // The login scene asks for the remembered login once it is up; its buttons then fly in.
        runUntil("the login scene", 10, () -> Calls.made.contains("GameInstance.getRememberedPassword_"));
        run(1);
        tapUntil("the guest button", GUEST_BUTTON, () -> Calls.made.contains("GetHost.loginByTrial_"));

        // The server logs the guest in; at his first visit the lobby takes him to a table by itself.
        runUntil("the lobby's quick game", 15, () -> sent.contains("quickJoin_casualP"));
        check(!userId.isEmpty(), "the server named the guest");
        expect(ProfileData.getAccount(), userId, "the account that the game took from the server");
        runUntil("the table", 10, () -> tableEntered);
        run(0.5);
        tapUntil("the bring-in dialog's button", BRING_IN_BUTTON, () -> sentStartingWith("bring_in ") >= 0);

        // He is dealt in at the next hand and calls or checks whenever it is his turn, until that hand ends and the
        // table has shown it: the next hand's blinds then find the game ready ("ClientReady").
        runUntil("a hand that he plays to its end", 240, () -> {
            if (turnsAnswered < myTurns) act();
            return readiesAtPayout >= 0 && count("ClientReady 11") > readiesAtPayout;
        });
        check(myTurns > 0, "he had a turn in the hand");
        System.out.println("his actions: " + String.join(" ", actions()));
        String books = ask("books");
        Matcher hands = Pattern.compile("hands (\\d+)").matcher(books);
        check(hands.find() && Integer.parseInt(hands.group(1)) >= 1, "the server counts his hand: " + books);

        // The back key, while he is dealt into the next hand, asks whether he leaves the bets behind; "leave" takes
        // him to the lobby, which asks for its news again.
        run(1);
        int leftAt = sent.size();
        GameInstance.nativeKey(0);
        run(0.5);
        tapUntil("the leave button", LEAVE_BUTTON, () -> sent.subList(leftAt, sent.size()).contains("toLobby"));
        runUntil("the lobby", 10, () -> sent.subList(leftAt, sent.size()).contains("lobby_loading_ad"));
        books = ask("books");
        check(books.endsWith("seats 0"), "the server has him away from the table: " + books);
        System.out.println("the server's books: " + books);

        GameInstance.nativeExitGame();
        run(0.1);
    }

    // The host's frame loop

    /** One frame, as the phone's view runs it: the connection's messages, the host's own answers, then the game. */
    private void frame() throws IOException {
        clock += FRAME;
        toServer.write("tick " + FRAME + "\n");
        toServer.flush();
        for (String line; !(line = readServerLine()).equals(".");) {
            int blank = line.indexOf(' ');
            deliver(Integer.parseInt(line.substring(0, blank)), unescaped(line.substring(blank + 1)));
        }
        List<Runnable> now = new ArrayList<>(due);
        due.clear();
        now.forEach(Runnable::run);
        GameInstance.nativeFrame(FRAME);
    }

    private void run(double seconds) throws IOException {
        for (double end = clock + seconds; clock < end;) frame();
    }

    interface Condition {
        boolean holds() throws IOException;
    }

    /** Runs frames until the condition holds; a run that waits longer fails. */
    private void runUntil(String what, double seconds, Condition condition) throws IOException {
        for (double end = clock + seconds; !condition.holds(); frame()) {
            if (clock >= end) fail("waited " + seconds + " s in vain for " + what);
        }
    }

    private void tap(int[] pixel) throws IOException {
        GameInstance.nativeTouch(0, 1, pixel[0], pixel[1]);
        frame();
        GameInstance.nativeTouch(2, 1, pixel[0], pixel[1]);
        frame();
    }

    /** Taps, and again a second later while the game has not done what the tap is for, as an impatient finger does. */
    private void tapUntil(String what, int[] pixel, BooleanSupplier done) throws IOException {
        for (int attempt = 0; attempt < 5; attempt++) {
            tap(pixel);
            for (double end = clock + 1; clock < end; frame()) {
                if (done.getAsBoolean()) return;
            }
        }
        fail("tapping " + what + " did nothing");
    }

    // The hand

    /** Answers his turn with the control bar's middle button; the game must send the action. */
    private void act() throws IOException {
        turnsAnswered = myTurns;
        run(0.5);
        int actionsBefore = actions().size();
        tapUntil("the call or check button", CALL_OR_CHECK_BUTTON, () -> actions().size() > actionsBefore);
    }

    // The connection

    @Override
    public void send(String line) {
        sent.add(line);
        toServer("send " + line);
    }

    @Override
    public void sendToSelf(String line) {
        String word = "getDealerInfo ";
        if (line.startsWith(word)) due.add(() -> deliver(50, line.substring(word.length())));
    }

    @Override
    public void loginAsGuest() {
        due.add(() -> toServer("guest"));
    }

    /** Unpacks no zip: it fails, as a download that never arrived. Files go only into the game's own folder. */
    @Override
    public void download(String url, String path, boolean zip, long target, long owner) {
        byte[] body = contentOf(url);
        due.add(() -> {
            if (path == null) {
                GameInstance.nativeNotifyReadFileFromHttpURL(body, body == null ? 0 : body.length, target, owner);
                return;
            }
            boolean written = false;
            Path file = Path.of(path).normalize();
            if (body != null && !zip && file.startsWith(writable)) {
                try {
                    Files.createDirectories(file.getParent());
                    Files.write(file, body);
                    written = true;
                } catch (IOException | RuntimeException e) {
                    written = false;
                }
            }
            GameInstance.nativeNotifyWriteFileFromHttpURL(written ? 1 : 0, target, owner);
        });
    }

    /** The stand-in content of the package answers the content server's addresses. */
    private byte[] contentOf(String url) {
        int scheme = url.indexOf("://");
        int slash = scheme < 0 ? -1 : url.indexOf('/', scheme + 3);
        if (slash < 0) return null;
        String path = url.substring(slash + 1).replaceAll("[?#].*", "");
        Path file = content.resolve(path).normalize();
        if (!file.startsWith(content) || !Files.isRegularFile(file)) return null;
        try {
            return Files.readAllBytes(file);
        } catch (IOException e) {
            return null;
        }
    }

    /** Hands a message to the data class that owns its key, as the phone's connection does. */
    private void deliver(int key, String value) {
        watch(key, value);
        if (in(key, 2, 15) || in(key, 21, 27) || in(key, 68, 70)) ProfileData.processKeyValue(key, value);
        else if (in(key, 28, 32) || in(key, 34, 42) || key == 45) LobbyInfo.processKeyValue(key, value);
        else if (in(key, 43, 44)) LobbyAction.processKeyValue(key, value);
        else if (in(key, 46, 47)) InviteData.processKeyValue(key, value);
        else if (in(key, 48, 52)) SettingData.processKeyValue(key, value);
        else if (in(key, 53, 57)) PurchaseData.processKeyValue(key, value);
        else if (in(key, 58, 60) || key == 119) AchieveData.processKeyValue(key, value);
        else if (in(key, 61, 62) || in(key, 65, 67)) ShopData.processKeyValue(key, value);
        else if (in(key, 71, 74)) CompeteData.processKeyValue(key, value);
        else if (isTableKey(key)) GameData.processKeyValue(key, value);
        else DesktopData.processKeyValue(key, value);
    }

    /** What the test learns from the messages on their way. */
    private void watch(int key, String value) {
        if (key == 5) {
            Matcher id = USER_ID.matcher(value);
            if (id.find()) userId = id.group(1);
        } else if (key == 77) {
            tableEntered = true;
        } else if (key == 91) {
            // "seat mine seconds chips toCall minRaiseTo"
            String[] turn = value.split(" ");
            if (turn.length > 1 && turn[1].equals("1")) myTurns++;
        } else if ((key == 106 || key == 107) && myTurns > 0 && readiesAtPayout < 0) {
            readiesAtPayout = count("ClientReady 11");
        }
    }

    private static boolean isTableKey(int key) {
        return (in(key, 63, 64) || in(key, 75, 198)) && !DECODED_BY_NOBODY.contains(key);
    }

    private static boolean in(int key, int first, int last) {
        return key >= first && key <= last;
    }

    private void toServer(String request) {
        try {
            toServer.write(request + "\n");
            toServer.flush();
        } catch (IOException e) {
            fail("the server is gone: " + e.getMessage());
        }
    }

    private String ask(String request) throws IOException {
        toServer(request);
        return readServerLine();
    }

    private String readServerLine() throws IOException {
        String line = fromServer.readLine();
        if (line == null) fail("the server ended");
        return line;
    }

    private static String unescaped(String text) {
        if (text.indexOf('\\') < 0) return text;
        StringBuilder out = new StringBuilder(text.length());
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (c != '\\' || i + 1 == text.length()) {
                out.append(c);
                continue;
            }
            char next = text.charAt(++i);
            out.append(next == 'n' ? '\n' : next == 'r' ? '\r' : next);
        }
        return out.toString();
    }

    private int sentStartingWith(String prefix) {
        for (int i = 0; i < sent.size(); i++) {
            if (sent.get(i).startsWith(prefix)) return i;
        }
        return -1;
    }

    private List<String> actions() {
        return sent.stream().filter(line -> ACTIONS.contains(line.split(" ")[0])).toList();
    }

    private int count(String line) {
        return (int) sent.stream().filter(line::equals).count();
    }

    // Checks

    private static void check(boolean condition, String what) {
        if (!condition) fail(what);
    }

    private static void expect(Object actual, Object expected, String what) {
        check(expected.equals(actual), what + ": expected <" + expected + "> but got <" + actual + ">");
    }

    private static void fail(String what) {
        System.out.println("failed: " + what);
        if (running != null) {
            List<String> sent = running.sent;
            List<String> last = sent.subList(Math.max(0, sent.size() - 10), sent.size());
            System.out.println("the last lines that the game sent: " + last);
        }
        System.exit(1);
    }
}
