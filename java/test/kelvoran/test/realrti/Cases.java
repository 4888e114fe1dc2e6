package kelvoran.test.realrti;

import java.util.LinkedHashMap;
import java.util.Map;
import java.util.function.BooleanSupplier;

import kelvoran.test.Recorder;

/**
 * The cases that every library runs on a real RTI, written once on the
 * calls of its adapter class K: each library's subclass (EvolvedCases,
 * DlcCases, Hla13Cases) names them, with handles as byte arrays (HLA 1.3:
 * its int's four bytes), and adds the cases of its own.
 */
abstract class Cases<K> {
    final Rti rti;

    Cases(Rti rti) {
        this.rti = rti;
    }

    // The adapter's calls, and the library's drivers and callbacks.

    /** A new adapter, connected (HLA Evolved: with `callbacks`); `teardown` disconnects it where it can. */
    abstract K adapter(Recorder callbacks, Rti.Teardown teardown);

    /** Creates the case's federation through `adapter`; `teardown` destroys it. Returns the name a join takes. */
    abstract String create(K adapter, String name, Rti.Teardown teardown);

    /** Joins `adapter` (DLC and HLA 1.3: with `callbacks`); `teardown` resigns it. */
    abstract void join(K adapter, Recorder callbacks, String federateName, String federation, Rti.Teardown teardown);

    abstract void tick(K adapter);

    abstract byte[] objectClass(K adapter, String name);

    abstract byte[] interactionClass(K adapter, String name);

    abstract void publish(K adapter, byte[] objectClass, String[] attributes);

    abstract void subscribe(K adapter, byte[] objectClass, String[] attributes);

    abstract void publishInteraction(K adapter, byte[] interactionClass);

    abstract void subscribeInteraction(K adapter, byte[] interactionClass);

    /** registerObjectInstance; a null name: the RTI names it. */
    abstract byte[] register(K adapter, byte[] objectClass, String name);

    abstract String instanceName(K adapter, byte[] instance);

    /** Registers the synchronization point `label` for the whole federation, with an empty tag. */
    abstract void registerPoint(K adapter, String label);

    /** reserveObjectInstanceName; false where the interface has none (HLA 1.3). */
    abstract boolean reserve(K adapter, String name);

    /** The library's recording callbacks. */
    abstract Recorder recording();

    /** The library's recording callbacks that count announced points (SharedAdapterDriver.Announcing). */
    abstract Recorder announcing();

    /** Recording callbacks whose announcements go through `nested` too, recording what it answers as "nested". */
    abstract Recorder tickingInside(NestedTick<K> nested);

    /** SharedAdapterDriver.twoTickers, or the library's own driver of that pattern. */
    abstract String[] twoTickers(K receiver, K sender, byte[] instance, String attribute, int count)
            throws InterruptedException;

    /** SharedAdapterDriver.tickWhileServices. */
    abstract String[] tickWhileServices(K receiver, K sender, byte[] instance, String attribute, byte[] interaction,
            String parameter, int count) throws InterruptedException;

    /** SharedAdapterDriver.tickWhileCycling with callbacks made by announcing(). */
    abstract String[] tickWhileCycling(K adapter, String federation, Recorder callbacks, int cycles)
            throws InterruptedException;

    /** What the library's tick does inside a callback on the RTI: Shared.DELIVERED or the refusal. */
    abstract String nestedTick();

    /** What the cases add to LABEL and NAME (characters the RTI takes through this library). */
    abstract String wide();

    /** TickCases' NaN rows on an adapter of the library, joined to the federation of the case `name` where it must be. */
    abstract void nanTicks(String name) throws Exception;

    /** The library's CrossTicks.run of `call` on the federation of the case `name`: its lines. */
    abstract String[] crossTicks(String name, String call, int count, long seconds) throws InterruptedException;

    /** How the library refuses the tick that closes a cycle of two adapters. */
    abstract Check.CrossRefusal crossRefusal();

    /** The cases of every library, then the library's own (added by the subclass). */
    Map<String, Runner.Case> table() {
        Map<String, Runner.Case> cases = new LinkedHashMap<>();
        cases.put("TwoTickers", this::twoTickers);
        cases.put("TickWhileCycling", this::tickWhileCycling);
        cases.put("TickWhileServices", this::tickWhileServices);
        cases.put("TickInsideCallback", this::tickInsideCallback);
        cases.put("TextBeyondAscii", this::textBeyondAscii);
        cases.put("NaNTicks", this::nanTicks);
        cases.put("CrossTicks", this::crossTicks);
        return cases;
    }

    /** Updates of each adapter of CrossTicks before its threads start, and the bound of each thread. */
    static final int CROSS_UPDATES = 50;
    static final long CROSS_SECONDS = 20;

    /**
     * Two federates of one federation: the receiver subscribes Car's Speed
     * and publishes Message, the sender (with the callbacks given) publishes
     * Speed and subscribes Message.
     */
    final class Stream {
        final K receiver;
        final K sender;
        final Check.Seen received;
        final Check.Seen sent;
        final byte[] car;
        final byte[] message;

        Stream(String name, Recorder senderCallbacks, Rti.Teardown teardown) {
            Recorder receiverCallbacks = recording();
            received = new Check.Seen(receiverCallbacks);
            sent = new Check.Seen(senderCallbacks);
            receiver = adapter(receiverCallbacks, teardown);
            String federation = create(receiver, name, teardown);
            join(receiver, receiverCallbacks, "receiver", federation, teardown);
            sender = adapter(senderCallbacks, teardown);
            join(sender, senderCallbacks, "sender", federation, teardown);
            car = objectClass(receiver, "Car");
            message = interactionClass(receiver, "Message");
            String[] speed = {"Speed"};
            publish(sender, car, speed);
            subscribe(receiver, car, speed);
            publishInteraction(receiver, message);
            subscribeInteraction(sender, message);
        }

        Stream(String name, Rti.Teardown teardown) {
            this(name, recording(), teardown);
        }

        /** Registers an instance of Car named `name` (null: no name) and ticks both until the receiver discovered it. */
        byte[] registered(String name) throws InterruptedException {
            byte[] instance = register(sender, car, name);
            pump("the receiver's discoverObjectInstance", () -> received.count("discoverObjectInstance") == 1);
            return instance;
        }

        void pump(String what, BooleanSupplier arrived) throws InterruptedException {
            Pump.until(what, arrived, () -> tick(receiver), () -> tick(sender));
        }

        /** Ticks both until the receiver reflected `updates` and the sender received `interactions`. */
        void delivered(int updates, int interactions) throws InterruptedException {
            pump(updates + " reflections and " + interactions + " interactions",
                    () -> received.count("reflectAttributeValues") >= updates
                            && sent.count("receiveInteraction") >= interactions);
        }
    }

    /** Two threads tick the receiver while a third sends it updates: each arrives once, in order. */
    private void twoTickers(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Stream s = new Stream("TwoTickers", teardown);
            byte[] instance = s.registered(null);
            Check.nothingThrown(twoTickers(s.receiver, s.sender, instance, "Speed", Shared.COUNT));
            s.delivered(Shared.COUNT, 0);
            Check.eachOnceInOrder(s.received, "reflectAttributeValues", Shared.COUNT);
        }
    }

    /** One thread ticks the receiver while one sends it updates and another sends interactions through it. */
    private void tickWhileServices(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Stream s = new Stream("TickWhileServices", teardown);
            byte[] instance = s.registered(null);
            Check.nothingThrown(tickWhileServices(s.receiver, s.sender, instance, "Speed", s.message, "Text",
                    Shared.COUNT));
            s.delivered(Shared.COUNT, Shared.COUNT);
            Check.eachOnceInOrder(s.received, "reflectAttributeValues", Shared.COUNT);
            Check.eachOnceInOrder(s.sent, "receiveInteraction", Shared.COUNT);
        }
    }

    /** One thread ticks while another joins, registers a point, waits for its announcement and resigns. */
    private void tickWhileCycling(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Recorder callbacks = announcing();
            K adapter = adapter(callbacks, teardown);
            String federation = create(adapter, "TickWhileCycling", teardown);
            Check.nothingThrown(tickWhileCycling(adapter, federation, callbacks, Shared.CYCLES));
            Check.pointsInOrder(new Check.Seen(callbacks), Shared.CYCLES);
        }
    }

    /**
     * What a callback does on the announcement of OUTER: ticks its adapter
     * until INNER is announced, and answers what that tick came back with.
     */
    static final class NestedTick<K> {
        private final Cases<K> library;
        private volatile K adapter;
        private volatile boolean inner;

        NestedTick(Cases<K> library) {
            this.library = library;
        }

        /** The callback of the announcement of `label`: the line to record as "nested", or null. */
        String announced(String label) {
            if (label.equals(Shared.INNER)) {
                inner = true;
            } else if (label.equals(Shared.OUTER)) {
                return Recorder.render(Shared.outcome(() -> Pump.until(Shared.INNER_WAIT, () -> inner,
                        () -> library.tick(adapter))));
            }
            return null;
        }
    }

    /**
     * A callback that calls tick until a later callback arrives: the tick
     * delivers it (HLA 1.3; DLC on an RTI that lets evokes nest) or the RTI
     * refuses the nested evoke, as nestedTick() says.
     */
    private void tickInsideCallback(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            NestedTick<K> nested = new NestedTick<>(this);
            Recorder callbacks = tickingInside(nested);
            K adapter = adapter(callbacks, teardown);
            nested.adapter = adapter;
            join(adapter, callbacks, "ticking", create(adapter, "TickInsideCallback", teardown), teardown);
            Check.Seen seen = new Check.Seen(callbacks);
            registerPoint(adapter, Shared.OUTER);
            registerPoint(adapter, Shared.INNER);
            Pump.until("both announcements", () -> seen.count("announceSynchronizationPoint") == 2,
                    () -> tick(adapter));
            Shared.expectNested(seen, nestedTick());
        }
    }

    /**
     * A label and an instance name beyond ASCII come back as the same Java
     * text: in the announcement, the reservation (where the interface has
     * one), getObjectInstanceName and the other federate's discovery.
     */
    private void textBeyondAscii(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Stream s = new Stream("TextBeyondAscii", teardown);
            String label = Shared.LABEL + wide();
            String name = Shared.NAME + wide();
            registerPoint(s.sender, label);
            boolean reserved = reserve(s.sender, name);
            s.pump("the announcements" + (reserved ? " and the reservation" : ""),
                    () -> s.received.count("announceSynchronizationPoint") == 1
                            && s.sent.count("announceSynchronizationPoint") == 1
                            && (!reserved || s.sent.count("objectInstanceNameReservationSucceeded") == 1));
            byte[] instance = s.registered(name);
            Shared.expectText(s.received, s.sent, label, name, reserved);
            Shared.expectName(instanceName(s.sender, instance), name, "the sender's getObjectInstanceName");
            Shared.expectName(instanceName(s.receiver, instance), name, "the receiver's getObjectInstanceName");
        }
    }

    /**
     * tick with a NaN minimum, maximum or both raises IllegalArgumentException
     * at once (OpenRTI waits for ever on NaN with nothing pending).
     */
    private void nanTicks(Rti rti) throws Exception {
        nanTicks("NaNTicks");
    }

    /**
     * Two adapters in this JVM, each ticked by its own thread, whose first
     * reflections tick each other (kelvoran.test.CrossTicksDriver): the tick
     * that closes the cycle is refused naming it, and every reflection
     * reaches Java on both.
     */
    private void crossTicks(Rti rti) throws Exception {
        Check.crossCallRefusedOnce(crossTicks("CrossTicks", "tick", CROSS_UPDATES, CROSS_SECONDS), crossRefusal(),
                "tick", "returned", CROSS_UPDATES);
    }

    /**
     * As crossTicks, the callbacks calling initInstance of each other's
     * adapter (HLA Evolved, DLC, whose initInstance takes the turn): the one
     * that closes the cycle is refused naming it, the other gives `already`,
     * the library's refusal to drop an engaged federate.
     */
    void crossInitInstance(String already) throws Exception {
        Check.crossCallRefusedOnce(crossTicks("CrossInitInstance", "initInstance", CROSS_UPDATES, CROSS_SECONDS),
                crossRefusal(), "initInstance", already, CROSS_UPDATES);
    }
}
