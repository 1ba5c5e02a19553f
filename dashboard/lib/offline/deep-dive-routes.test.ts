import { describe, expect, it } from 'vitest';
import { PASSTHROUGH } from './routing';
import { call, loadPage, makeWorld, refusalOf } from './testing';

const DD = '/v1/dashboard/deep-dive';
const FULL = 'We check the water heater first, then quote the repair before any work starts.';

function sessionKey(world: ReturnType<typeof makeWorld>) {
  return [...world.storage.items.keys()].find((key) => key.startsWith('ruvo-deep-dive:'));
}

describe('the deep-dive routes', () => {
  it('creates one session per workspace, stores it and reads it back after a reload', () => {
    const world = makeWorld();
    const page = loadPage(world);
    call(page, 'PATCH', '/v1/dashboard/settings', { primary_profession: 'plumber' });
    const view = call(page, 'GET', `${DD}/session`);
    expect(view).toMatchObject({
      status: 'in_progress',
      industry_id: 'plumber',
      topic_id: 'p1-common-job',
      follow_up: null,
      followups_used: 0,
      skipped_topic_id: null,
    });
    expect(view.session_id).toMatch(/^[0-9a-f]{32}$/);
    const clientId = world.storage.json('ruvo-local-bff').client_id;
    expect(sessionKey(world)).toBe(`ruvo-deep-dive:${clientId}`);

    call(page, 'POST', `${DD}/answer`, { text: FULL });
    call(page, 'PATCH', '/v1/dashboard/settings', { primary_profession: 'hvac' });
    const reloaded = loadPage(world);
    expect(call(reloaded, 'POST', `${DD}/session`)).toMatchObject({
      session_id: view.session_id,
      industry_id: 'plumber',
      topic_id: 'p1-always-ask',
    });
    expect(call(reloaded, 'GET', `${DD}/progress`)).toMatchObject({ label: 'Part 1 of 3, 2 of 10 topics' });
  });

  it('reads the draft and the gaps without starting an interview, and refuses item changes until one starts', () => {
    const world = makeWorld();
    const page = loadPage(world);
    expect(call(page, 'GET', `${DD}/draft`)).toMatchObject({ session_id: '', status: 'not_started', items: [] });
    expect(call(page, 'GET', `${DD}/gaps`).skipped_or_unanswered).toHaveLength(38);
    expect(sessionKey(world)).toBeUndefined();
    expect(refusalOf(page, 'POST', `${DD}/items/x/approve`)).toBe('Profession Deep Dive has not been started');
  });

  it('edits, approves and deletes an item by its percent-encoded id', () => {
    const page = loadPage(makeWorld());
    call(page, 'POST', `${DD}/answer`, { text: FULL });
    const [item] = call(page, 'GET', `${DD}/draft`).items;
    const path = `${DD}/items/${encodeURIComponent(item.id)}`;
    expect(call(page, 'PATCH', path, { title: 'Our usual job', body: 'Drain first.' })).toMatchObject({
      id: item.id,
      title: 'Our usual job',
      body: 'Drain first.',
      status: 'draft',
    });
    expect(call(page, 'POST', `${path}/approve`)).toMatchObject({ status: 'approved' });
    expect(call(page, 'GET', `${DD}/gaps`)).toMatchObject({ approved_count: 1, unapproved_topics: [] });
    expect(call(page, 'DELETE', path)).toEqual({ id: item.id, status: 'deleted' });
    expect(call(page, 'GET', `${DD}/draft`).items).toEqual([]);
    expect(refusalOf(page, 'PATCH', path, { title: 'again' })).toBe('deep dive item not found');
    expect(refusalOf(page, 'DELETE', `${DD}/items/unknown`)).toBe('deep dive item not found');
  });

  it('skips, completes, and then takes no more answers', () => {
    const page = loadPage(makeWorld());
    expect(call(page, 'POST', `${DD}/skip`, { topic_id: 'ignored' })).toMatchObject({
      topic_id: 'p1-always-ask',
      skipped_topic_id: 'p1-common-job',
    });
    expect(call(page, 'POST', `${DD}/complete`)).toMatchObject({ status: 'completed' });
    expect(call(page, 'POST', `${DD}/answer`, { text: FULL })).toMatchObject({
      status: 'completed',
      topic_id: 'p1-always-ask',
    });
    expect(call(page, 'GET', `${DD}/draft`).items).toEqual([]);
  });

  it('starts afresh when the stored session is unreadable', () => {
    const world = makeWorld();
    const first = call(loadPage(world), 'GET', `${DD}/session`);
    world.storage.items.set(sessionKey(world)!, '{broken');
    expect(call(loadPage(world), 'GET', `${DD}/session`).session_id).not.toBe(first.session_id);
  });

  it.each([
    ['GET', `${DD}/answer`],
    ['PUT', `${DD}/session`],
    ['GET', `${DD}/unknown`],
  ])('leaves %s %s to the network', (method, path) => {
    expect(call(loadPage(makeWorld()), method, path)).toBe(PASSTHROUGH);
  });
});
