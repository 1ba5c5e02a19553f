import { renderToStaticMarkup } from 'react-dom/server';
import { describe, expect, it } from 'vitest';
import { PageHeaderWithNext } from './page-header-with-next';
import { PageState } from './page-state';
import { ProgressBar } from './progress-bar';
import { RuvoLogo } from './ruvo-logo';
import { useToast } from './toast';

function NeedsToasts() {
  useToast();
  return null;
}

const links = (html: string) => [...html.matchAll(/<a [^>]*href="([^"]+)"[^>]*>([^<]*)/g)].map((m) => [m[1], m[2]]);

describe('UI kit pieces', () => {
  it('refuses useToast outside the provider', () => {
    expect(() => renderToStaticMarkup(<NeedsToasts />)).toThrow('useToast must be used inside ToastProvider');
  });

  it.each([
    [{ pathname: '/dashboard/tickets' }, [['/dashboard/settings/ticketing', 'Ticket settings']]],
    [{ pathname: '/dashboard/approvals' }, []],
    [{ pathname: '/dashboard/approvals', nextHref: '/dashboard/help' }, [['/dashboard/help', 'Next']]],
    [{ pathname: '/dashboard', nextLabel: 'Calendar' }, [['/dashboard/appointments', 'Calendar']]],
  ])('the header with next step on %j links %j', (props, expected) => {
    expect(links(renderToStaticMarkup(<PageHeaderWithNext title="T" {...props} />))).toEqual(expected);
  });

  it.each([
    ['error', 'Couldn&#x27;t load this page', 'Check your internet and try again.'],
    ['empty', 'Nothing here yet', 'When there is something to show, it lands here.'],
  ] as const)('shows the %s state texts', (kind, title, description) => {
    const html = renderToStaticMarkup(<PageState kind={kind} />);
    expect(html).toContain(title);
    expect(html).toContain(description);
    expect(renderToStaticMarkup(<PageState kind={kind} title="Mine" description="Own" />)).not.toContain(title);
  });

  it('names the loading state and draws three bars', () => {
    const html = renderToStaticMarkup(<PageState kind="loading" />);
    expect(html).toContain('aria-label="Loading"');
    expect(html.match(/ruvo-skeleton/g)).toHaveLength(3);
  });

  it('exposes the progress value limited to 0..100, rounded', () => {
    expect(renderToStaticMarkup(<ProgressBar value={142.4} label="Setup" />)).toContain('aria-valuenow="100"');
    expect(renderToStaticMarkup(<ProgressBar value={33.6} />)).toMatch(
      /aria-valuenow="34".*34%|34%.*aria-valuenow="34"/s,
    );
    expect(renderToStaticMarkup(<ProgressBar value={Number.NaN} />)).toContain('aria-valuenow="0"');
  });

  it('draws the logo with its accessible name and, on request, the word', () => {
    expect(renderToStaticMarkup(<RuvoLogo />)).toMatch(/role="img" aria-label="Ruvo"/);
    expect(renderToStaticMarkup(<RuvoLogo showWord />)).toContain('>Ruvo</span>');
  });
});
