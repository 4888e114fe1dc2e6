package kelvoran.test.realrti;

import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.function.BooleanSupplier;

import kelvoran.test.Recorder;
import kelvoran.test.RecordingCallbacks;
import kelvoran.test.SharedAdapter;
import kelvoran.test.SharedAdapterDriver;
import krelvo.orvane.impl.hla1516eCpp.Kelvoran;

/** The cases of the HLA Evolved library on a real RTI. */
final class EvolvedCases {
    private static final int NO_ACTION = 5;  // ResignAction NO_ACTION

    private EvolvedCases() {
    }

    static Map<String, Runner.Case> table() {
        Map<String, Runner.Case> cases = new LinkedHashMap<>();
        cases.put("TwoTickers", EvolvedCases::twoTickers);
        cases.put("TickWhileCycling", EvolvedCases::tickWhileCycling);
        cases.put("TickWhileServices", EvolvedCases::tickWhileServices);
        cases.put("CallbacksRegisterTicking", EvolvedCases::callbacksRegisterTicking);
        cases.put("LifeCycleInsideCallback", EvolvedCases::lifeCycleInsideCallback);
        cases.put("TickInsideCallback", EvolvedCases::tickInsideCallback);
        cases.put("TextBeyondAscii", EvolvedCases::textBeyondAscii);
        return cases;
    }

    /** A new adapter connected with `callbacks`, disconnected by `teardown`. */
    private static Kelvoran connected(Rti rti, Object callbacks, Rti.Teardown teardown) {
        Kelvoran adapter = new Kelvoran();
        adapter.initInstance();
        adapter.connect(callbacks, new String[0], rti.settings);
        teardown.add(adapter::disconnect);
        return adapter;
    }

    /** Creates the case's federation through `adapter`; `teardown` destroys it. */
    private static String create(Rti rti, String name, Kelvoran adapter, Rti.Teardown teardown) {
        String federation = rti.federation(name);
        adapter.createFederationExecution(federation, new String[] {rti.module("Cars.xml")}, rti.mim,
                "HLAfloat64Time");
        teardown.add(() -> adapter.destroyFederationExecution(federation));
        return federation;
    }

    private static void join(Kelvoran adapter, String name, String federation, Rti.Teardown teardown) {
        adapter.joinFederationExecution(name, "realrti", federation, new String[0]);
        teardown.add(() -> adapter.resignFederationExecution(NO_ACTION));
    }

    /**
     * Two federates of one federation: the receiver subscribes Car's Speed
     * and publishes Message, the sender publishes Speed and subscribes
     * Message.
     */
    private static final class Stream {
        final Kelvoran receiver;
        final Kelvoran sender;
        final Check.Seen received;
        final Check.Seen sent;
        final byte[] car;
        final byte[] message;

        Stream(Rti rti, String name, Rti.Teardown teardown) {
            RecordingCallbacks receiverCallbacks = new RecordingCallbacks();
            RecordingCallbacks senderCallbacks = new RecordingCallbacks();
            received = new Check.Seen(receiverCallbacks);
            sent = new Check.Seen(senderCallbacks);
            receiver = connected(rti, receiverCallbacks, teardown);
            String federation = create(rti, name, receiver, teardown);
            join(receiver, "receiver", federation, teardown);
            sender = connected(rti, senderCallbacks, teardown);
            join(sender, "sender", federation, teardown);
            car = receiver.getObjectClassHandle("HLAobjectRoot.Car");
            message = receiver.getInteractionClassHandle("HLAinteractionRoot.Message");
            String[] speed = {"Speed"};
            sender.publishObjectClass0(car, speed);
            receiver.subscribeObjectClassAttributes0(car, speed, false);
            receiver.publishInteractionClass(message);
            sender.subscribeInteractionClass(message, false);
        }

        /** Registers an instance of Car named `name` (null: no name) and ticks both until the receiver discovered it. */
        byte[] registered(String name) throws InterruptedException {
            byte[] instance = sender.registerObjectInstance(car, name);
            pump("the receiver's discoverObjectInstance", () -> received.count("discoverObjectInstance") == 1);
            return instance;
        }

        void pump(String what, BooleanSupplier arrived) throws InterruptedException {
            Pump.until(what, arrived, () -> receiver.tick(0.0, 0.0), () -> sender.tick(0.0, 0.0));
        }

        /** Ticks both until the receiver reflected `updates` and the sender received `interactions`. */
        void delivered(int updates, int interactions) throws InterruptedException {
            pump(updates + " reflections and " + interactions + " interactions",
                    () -> received.count("reflectAttributeValues") >= updates
                            && sent.count("receiveInteraction") >= interactions);
        }
    }

    private static void twoTickers(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Stream s = new Stream(rti, "TwoTickers", teardown);
            byte[] instance = s.registered(null);
            Check.nothingThrown(SharedAdapter.twoTickers(s.receiver, s.sender, instance, "Speed", Shared.COUNT));
            s.delivered(Shared.COUNT, 0);
            Check.eachOnceInOrder(s.received, "reflectAttributeValues", Shared.COUNT);
        }
    }

    private static void tickWhileServices(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Stream s = new Stream(rti, "TickWhileServices", teardown);
            byte[] instance = s.registered(null);
            Check.nothingThrown(SharedAdapter.tickWhileServices(s.receiver, s.sender, instance, "Speed", s.message,
                    "Text", Shared.COUNT));
            s.delivered(Shared.COUNT, Shared.COUNT);
            Check.eachOnceInOrder(s.received, "reflectAttributeValues", Shared.COUNT);
            Check.eachOnceInOrder(s.sent, "receiveInteraction", Shared.COUNT);
        }
    }

    private static void tickWhileCycling(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            SharedAdapter.Announced callbacks = new SharedAdapter.Announced();
            Kelvoran adapter = connected(rti, callbacks, teardown);
            String federation = create(rti, "TickWhileCycling", adapter, teardown);
            Check.nothingThrown(SharedAdapter.tickWhileCycling(adapter, federation, callbacks, NO_ACTION,
                    Shared.CYCLES));
            Check.pointsInOrder(new Check.Seen(callbacks), Shared.CYCLES);
        }
    }

    /**
     * The patterns of kelvoran.test.SharedAdapterDriver that only tick the
     * adapter (tickWhileCallbacksCycle): the cases below bring callbacks of
     * their own.
     */
    private static final SharedAdapterDriver<Kelvoran> TICKING = new SharedAdapterDriver<Kelvoran>() {
        @Override
        protected void tick(Kelvoran adapter) {
            adapter.tick(0.0, 0.0);
        }

        @Override
        protected void join(Kelvoran adapter, int cycle, String federation, SharedAdapterDriver.Announcing callbacks) {
            throw new UnsupportedOperationException("join");
        }

        @Override
        protected void resign(Kelvoran adapter, int resignAction) {
            throw new UnsupportedOperationException("resign");
        }

        @Override
        protected void registerPoint(Kelvoran adapter, String label) {
            throw new UnsupportedOperationException("registerPoint");
        }

        @Override
        protected void update(Kelvoran sender, byte[] instance, String[] names, byte[][] values) {
            throw new UnsupportedOperationException("update");
        }

        @Override
        protected void sendInteraction(Kelvoran sender, byte[] interaction, String[] names, byte[][] values) {
            throw new UnsupportedOperationException("sendInteraction");
        }
    };

    /** Callbacks that, on the announcement of point "p<i>", register "p<i+1>", until `cycles` points. */
    static final class Registering extends SharedAdapter.Announced {
        private volatile Kelvoran adapter;
        private int next = 1;

        @Override
        public void announceSynchronizationPoint(String label, byte[] tag) {
            super.announceSynchronizationPoint(label, tag);
            if (next < Shared.CYCLES) {
                adapter.registerFederationSynchronizationPoint0("p" + next++, null, new byte[] {1});
            }
        }
    }

    /**
     * A callback registers the next point on its ticking thread while a second
     * thread ticks too. (The stand-in tests' SharedAdapter.Cycling also
     * resigns and joins from the callback, which an HLA Evolved RTI may
     * refuse in its own way: LifeCycleInsideCallback.)
     */
    private static void callbacksRegisterTicking(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Registering callbacks = new Registering();
            Kelvoran adapter = connected(rti, callbacks, teardown);
            callbacks.adapter = adapter;
            join(adapter, "registering", create(rti, "CallbacksRegisterTicking", adapter, teardown), teardown);
            adapter.registerFederationSynchronizationPoint0("p0", null, new byte[] {1});
            Check.nothingThrown(TICKING.tickWhileCallbacksCycle(adapter, callbacks, Shared.CYCLES));
            Check.pointsInOrder(new Check.Seen(callbacks), Shared.CYCLES);
        }
    }

    /** Callbacks that, on the announcement of "p0", resign and join again, recording what each call did. */
    static final class Rejoining extends SharedAdapter.Announced {
        private volatile Kelvoran adapter;
        private volatile String federation;

        @Override
        public void announceSynchronizationPoint(String label, byte[] tag) {
            super.announceSynchronizationPoint(label, tag);
            record("resign", Recorder.render(Shared.outcome(() -> adapter.resignFederationExecution(NO_ACTION))));
            record("join", Recorder.render(Shared.outcome(
                    () -> adapter.joinFederationExecution("again", "realrti", federation, new String[0]))));
        }
    }

    /**
     * A callback resigns and joins again. The standard lets an HLA Evolved
     * RTI refuse either from inside a callback
     * (CallNotAllowedFromWithinCallback); the library's turn lets both reach
     * the RTI. OpenRTI takes the resign and refuses the join (the stand-in
     * refuses the resign).
     */
    private static void lifeCycleInsideCallback(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Rejoining callbacks = new Rejoining();
            Kelvoran adapter = connected(rti, callbacks, teardown);
            callbacks.adapter = adapter;
            callbacks.federation = create(rti, "LifeCycleInsideCallback", adapter, teardown);
            join(adapter, "rejoining", callbacks.federation, teardown);
            Check.Seen seen = new Check.Seen(callbacks);
            adapter.registerFederationSynchronizationPoint0("p0", null, new byte[0]);
            Pump.until("the callback's resign and join", () -> seen.count("join") == 1, () -> adapter.tick(0.0, 0.0));
            Check.that(seen.of("resign").equals(Collections.singletonList("resign(\"" + Shared.DELIVERED + "\")")),
                    "the resign inside the callback: " + seen.of("resign"));
            Check.that(seen.of("join").get(0).startsWith("join(\"" + Shared.REFUSED_INSIDE),
                    "the join inside the callback: " + seen.of("join"));
        }
    }

    /** Callbacks whose announcement of "outer" ticks the adapter until "inner" is announced. */
    static final class TickingInside extends SharedAdapter.Announced {
        private volatile Kelvoran adapter;
        private volatile boolean inner;

        @Override
        public void announceSynchronizationPoint(String label, byte[] tag) {
            super.announceSynchronizationPoint(label, tag);
            if (label.equals(Shared.INNER)) {
                inner = true;
            } else if (label.equals(Shared.OUTER)) {
                record("nested", Recorder.render(Shared.outcome(() -> Pump.until(Shared.INNER_WAIT, () -> inner,
                        () -> adapter.tick(0.0, 0.0)))));
            }
        }
    }

    /**
     * A callback that calls tick: OpenRTI's HLA Evolved RTI refuses an evoke
     * from inside a callback (CallNotAllowedFromWithinCallback, which the
     * standard lists for it), so the nested tick raises it and "inner" arrives
     * through the outer loop once the callback returned.
     */
    private static void tickInsideCallback(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            TickingInside callbacks = new TickingInside();
            Kelvoran adapter = connected(rti, callbacks, teardown);
            callbacks.adapter = adapter;
            join(adapter, "ticking", create(rti, "TickInsideCallback", adapter, teardown), teardown);
            Check.Seen seen = new Check.Seen(callbacks);
            adapter.registerFederationSynchronizationPoint0(Shared.OUTER, null, new byte[0]);
            adapter.registerFederationSynchronizationPoint0(Shared.INNER, null, new byte[0]);
            Pump.until("both announcements", () -> seen.count("announceSynchronizationPoint") == 2,
                    () -> adapter.tick(0.0, 0.0));
            Shared.expectNested(seen, Shared.REFUSED_INSIDE);
        }
    }

    /**
     * A label and an instance name beyond ASCII, a surrogate pair included,
     * come back as the same Java text: in the announcement, the reservation, getObjectInstanceName and
     * the other federate's discovery.
     */
    private static void textBeyondAscii(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Stream s = new Stream(rti, "TextBeyondAscii", teardown);
            String label = Shared.LABEL + Shared.WIDE;
            String name = Shared.NAME + Shared.WIDE;
            s.sender.registerFederationSynchronizationPoint0(label, null, new byte[0]);
            s.sender.reserveObjectInstanceName(name);
            s.pump("the announcements and the reservation", () -> s.received.count("announceSynchronizationPoint") == 1
                    && s.sent.count("announceSynchronizationPoint") == 1
                    && s.sent.count("objectInstanceNameReservationSucceeded") == 1);
            byte[] instance = s.registered(name);
            Shared.expectText(s.received, s.sent, label, name, true);
            Shared.expectName(s.sender.getObjectInstanceName(instance), name, "the sender's getObjectInstanceName");
            Shared.expectName(s.receiver.getObjectInstanceName(instance), name,
                    "the receiver's getObjectInstanceName");
        }
    }
}
