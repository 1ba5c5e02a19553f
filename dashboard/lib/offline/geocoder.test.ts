import { describe, expect, it } from 'vitest';
import { DASHBOARD_API as D } from '../api/paths';
import { FAILURE_PAUSE_MS, GEOCODE_CACHE_KEY, geocoderFor, type Geocoder, type GeocoderTimers } from './geocoder';
import { call, FakeClock, loadPage, makeWorld, type World } from './testing';

const HOUR = 3_600_000;

/** Timers over the fake clock: nothing runs until the test moves time with `advance`. */
class FakeTimers implements GeocoderTimers {
  private next = 1;
  private readonly due = new Map<number, { at: number; run: () => void }>();
  constructor(private readonly clock: FakeClock) {}
  setTimeout(run: () => void, ms: number): unknown {
    const id = this.next++;
    this.due.set(id, { at: this.clock.ms + ms, run });
    return id;
  }
  clearTimeout(handle: unknown): void {
    this.due.delete(handle as number);
  }
  /** Moves the clock to each timer due within `ms` in turn, letting the promises it wakes settle. */
  async advance(ms: number): Promise<void> {
    const end = this.clock.ms + ms;
    for (;;) {
      await settle();
      const [id, timer] = [...this.due.entries()].sort((a, b) => a[1].at - b[1].at)[0] ?? [];
      if (id === undefined || timer.at > end) break;
      this.due.delete(id);
      this.clock.ms = Math.max(this.clock.ms, timer.at);
      timer.run();
    }
    this.clock.ms = end;
    await settle();
  }
}

/** Lets every pending promise chain run (a macrotask boundary; no time passes on the fake clock). */
const settle = () => new Promise<void>((resolve) => setImmediate(resolve));

type Reply = { status: number; body?: unknown } | 'hang' | 'network';

/** The network: records each request with the fake time it started, answers from a table by query. */
class FakeNetwork {
  readonly requests: { url: string; init: any; at: number }[] = [];
  replies = new Map<string, Reply>();
  fallback: Reply = { status: 200, body: [{ lat: '39.7', lon: '-105.1' }] };
  constructor(private readonly clock: FakeClock) {}
  fetch = (url: string, init?: Record<string, unknown>): Promise<unknown> => {
    this.requests.push({ url, init, at: this.clock.ms });
    const query = new URL(url).searchParams.get('q') ?? '';
    const reply = this.replies.get(query) ?? this.fallback;
    if (reply === 'network') return Promise.reject(new TypeError('Failed to fetch'));
    if (reply === 'hang') {
      return new Promise((_resolve, reject) => {
        (init?.signal as AbortSignal).addEventListener('abort', () =>
          reject(new DOMException('aborted', 'AbortError')),
        );
      });
    }
    return Promise.resolve({
      ok: reply.status >= 200 && reply.status < 300,
      status: reply.status,
      json: async () => reply.body,
    });
  };
  queries = () => this.requests.map((request) => new URL(request.url).searchParams.get('q'));
}

function setUp(world: World = makeWorld()) {
  const timers = new FakeTimers(world.clock);
  const network = new FakeNetwork(world.clock);
  let geocoder!: Geocoder;
  const page = loadPage(world, (context) => (geocoder = geocoderFor(context, { fetch: network.fetch, timers })));
  // The back end makes its geocoder on first use.
  page.context.geocoding.cachedPosition('');
  return { world, timers, network, page, geocoder, cache: () => world.storage.json(GEOCODE_CACHE_KEY) ?? {} };
}

/** Runs a lookup to its end, moving fake time as far as it needs. */
async function finish<T>(timers: FakeTimers, work: Promise<T>, ms = 60_000): Promise<T> {
  await timers.advance(ms);
  return work;
}

describe('the offline geocoder', () => {
  it('shares one entry between addresses that differ only in case and blanks', async () => {
    const { geocoder, network, timers, cache } = setUp();
    expect(await finish(timers, geocoder.geocode('  12 Elm   Street, Denver '))).toEqual({ lat: 39.7, lng: -105.1 });
    expect(await geocoder.geocode('12 ELM STREET,\tdenver')).toEqual({ lat: 39.7, lng: -105.1 });
    expect(geocoder.cachedPosition('12 elm street, denver')).toEqual({ lat: 39.7, lng: -105.1 });
    expect(network.requests).toHaveLength(1);
    expect(cache()).toEqual({ '12 elm street, denver': { lat: 39.7, lng: -105.1 } });
  });

  it('asks nothing for an empty address', async () => {
    const { geocoder, network } = setUp();
    expect(await geocoder.geocode(' \n ')).toBeNull();
    expect(network.requests).toHaveLength(0);
  });

  it.each([
    ['23 hours', 23, 0, true],
    ['25 hours', 25, 1, false],
  ])('after a miss stored %s ago asks %i times', async (_name, hours, asked, kept) => {
    const world = makeWorld();
    const missAt = new Date(world.clock.ms - hours * HOUR).toISOString();
    world.storage.setItem(GEOCODE_CACHE_KEY, JSON.stringify({ 'elm 1': { miss_at: missAt } }));
    const { geocoder, network, timers, cache } = setUp(world);
    const result = await finish(timers, geocoder.geocode('Elm 1'));
    expect(network.requests).toHaveLength(asked);
    expect(result).toEqual(kept ? null : { lat: 39.7, lng: -105.1 });
    expect(cache()['elm 1']).toEqual(kept ? { miss_at: missAt } : { lat: 39.7, lng: -105.1 });
  });

  it('deletes a miss whose time cannot be read when it is looked at', () => {
    const world = makeWorld();
    world.storage.setItem(
      GEOCODE_CACHE_KEY,
      JSON.stringify({ 'elm 1': { miss_at: 'soon' }, other: { lat: 1, lng: 2 } }),
    );
    const { geocoder, cache } = setUp(world);
    expect(geocoder.cachedPosition('Elm 1')).toBeNull();
    expect(cache()).toEqual({ other: { lat: 1, lng: 2 } });
  });

  it.each([
    ['an empty list', { status: 200, body: [] }],
    ['a result without coordinates', { status: 200, body: [{ lat: 'x', lon: '' }] }],
    ['a reply that is not 2xx', { status: 503, body: { error: 'busy' } }],
  ] as const)('stores a miss for %s', async (_name, reply) => {
    const { geocoder, network, timers, cache, world } = setUp();
    network.replies.set('Nowhere 9', reply);
    expect(await finish(timers, geocoder.geocode('Nowhere 9'))).toBeNull();
    expect(cache()).toEqual({ 'nowhere 9': { miss_at: new Date(world.clock.ms - 60_000).toISOString() } });
    expect(await geocoder.geocode('nowhere 9')).toBeNull();
    expect(network.requests).toHaveLength(1);
  });

  it.each([
    ['a timeout', 'hang'],
    ['a network error', 'network'],
  ] as const)('after %s stores nothing and leaves the address alone for the pause', async (_name, reply) => {
    const { geocoder, network, timers, cache } = setUp();
    network.replies.set('Elm 1', reply);
    const first = geocoder.geocode('Elm 1');
    await timers.advance(7_999);
    if (reply === 'hang') expect(network.requests).toHaveLength(1);
    expect(await finish(timers, first, 1)).toBeNull();
    expect(cache()).toEqual({});
    expect(await finish(timers, geocoder.geocode('Elm 1'), FAILURE_PAUSE_MS - 10_000)).toBeNull();
    expect(network.requests).toHaveLength(1);
    network.replies.delete('Elm 1');
    await timers.advance(10_000);
    expect(await finish(timers, geocoder.geocode('Elm 1'))).toEqual({ lat: 39.7, lng: -105.1 });
    expect(network.requests).toHaveLength(2);
  });

  it('sends the address percent-encoded as given, the contact address and the headers', async () => {
    const { geocoder, network, timers, world } = setUp();
    await finish(timers, geocoder.geocode(' 4/B Main St #2 & Co, Zürich '));
    const [{ url, init }] = network.requests;
    const base = world.config.geocoder.address.replace(/\/+$/, '');
    expect(url).toBe(
      `${base}/search?format=json&limit=1&q=${encodeURIComponent(' 4/B Main St #2 & Co, Zürich ')}` +
        `&email=${encodeURIComponent(world.config.mailboxes.support)}`,
    );
    expect(url).toContain('q=%204%2FB%20Main%20St%20%232%20%26%20Co%2C%20Z%C3%BCrich%20&');
    expect(init.headers).toEqual({ 'User-Agent': world.config.geocoder.user_agent, Accept: 'application/json' });
  });

  it('starts every request of the page at least a second after the one before', async () => {
    const { geocoder, network, timers } = setUp();
    const all = Promise.all(['A 1', 'B 2', 'C 3'].map((address) => geocoder.geocode(address)));
    await timers.advance(5_000);
    await all;
    const starts = network.requests.map((request) => request.at);
    expect(network.queries()).toEqual(['A 1', 'B 2', 'C 3']);
    expect(starts[1] - starts[0]).toBeGreaterThanOrEqual(1_000);
    expect(starts[2] - starts[1]).toBeGreaterThanOrEqual(1_000);
  });

  it('makes one request for an address that two reads ask for at once', async () => {
    const { page, network, timers, world } = setUp();
    call(page, 'GET', `${D}/appointments`);
    call(page, 'GET', `${D}/appointments`);
    await timers.advance(10_000);
    expect(network.queries()).toEqual([
      '418 Alder Street, Lakewood, CO 80226',
      '2290 Kipling Street, Lakewood, CO 80215',
    ]);
    const stored = call(page, 'GET', `${D}/appointments`).appointments;
    expect(stored.map((a: any) => [a.lat, a.lng])).toEqual([
      [39.7, -105.1],
      [39.7, -105.1],
    ]);
    expect(Date.parse(page.context.documents.loadDocument().generated_at)).toBeGreaterThan(world.clock.ms - 10_000);
    expect(network.requests).toHaveLength(2);
  });

  it('never overwrites a position edited meanwhile nor revives a removed appointment', async () => {
    const { page, geocoder, network, timers } = setUp();
    const documents = page.context.documents;
    const [first, second] = documents.loadDocument().appointments as any[];
    const batch = geocoder.geocodeAppointments([first, second]);
    await settle();
    expect(network.requests).toHaveLength(1);
    // While the first lookup is answered, the owner moves the first pin and the second booking is deleted.
    documents.patchDocument('appointments', [{ ...first, lat: 1, lng: 2, notes: 'gate code 4' }]);
    await finish(timers, batch);
    expect(documents.loadDocument().appointments).toEqual([{ ...first, lat: 1, lng: 2, notes: 'gate code 4' }]);
  });

  it('fills a position that is only half there and stamps the document', async () => {
    const { page, geocoder, timers, world } = setUp();
    const documents = page.context.documents;
    const [first] = documents.loadDocument().appointments as any[];
    documents.patchDocument('appointments', [{ ...first, lat: 5 }]);
    world.clock.ms += 5_000;
    const answeredAt = new Date(world.clock.ms).toISOString();
    await finish(timers, geocoder.geocodeAppointment(first.id, first.address));
    const doc = documents.loadDocument();
    expect(doc.appointments).toEqual([{ ...first, lat: 39.7, lng: -105.1 }]);
    expect(doc.generated_at).toBe(answeredAt);
  });
});
