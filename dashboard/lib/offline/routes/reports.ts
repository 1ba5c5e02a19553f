// The results report, from the figures kept in the document.

import { DASHBOARD_API as D } from '../../api/paths';
import type { BackendArea, BackendContext } from '../context';
import { asList, asObject, isFiniteNumber, numberOr } from '../json';
import { route } from '../routing';

/** The share of the recovered money a business would have kept without answering: the report's baseline. */
const WITHOUT_SHARE = 0.33;
const WEEKS_COMPARED = 4;

const OBJECTION_ROWS = [
  { objection: 'price', label: 'Price', conversations: 6, booked: 2, conversion_rate: 0.333 },
  { objection: 'just_shopping', label: 'Just shopping', conversations: 3, booked: 1, conversion_rate: 0.333 },
  { objection: 'ask_spouse', label: 'Ask spouse', conversations: 2, booked: 1, conversion_rate: 0.5 },
];

export function reportSummary(context: BackendContext) {
  const figures = asObject(context.documents.loadDocument().reports);
  const figure = (key: string) => numberOr(figures[key], 0);
  const recovered = figure('recovered_cents');
  const investment = figure('investment_cents');
  const without = Math.round(WITHOUT_SHARE * recovered);
  const sparkline = asList(figures.sparkline_cents).filter(isFiniteNumber);
  return {
    period_label: 'Last 90 days',
    recovered_cents: recovered,
    investment_cents: investment,
    calls_caught: figure('calls_caught'),
    jobs_booked: figure('jobs_booked'),
    follow_ups: figure('follow_ups'),
    reviews_asked: figure('reviews_asked'),
    customers_reactivated: figure('customers_reactivated'),
    messages_handled: figure('messages_handled'),
    sparkline_cents: sparkline,
    comparison: {
      without_ruvo_cents: without,
      with_ruvo_cents: recovered,
      gain_cents: recovered - without,
      roi_multiple: investment === 0 ? 0 : Math.round((recovered / investment) * 10) / 10,
      weekly: sparkline.slice(-WEEKS_COMPARED).map((value) => ({
        without_ruvo_cents: Math.round(WITHOUT_SHARE * value),
        with_ruvo_cents: value,
      })),
    },
    since_signup: { days: 30, recovered_cents: recovered, without_ruvo_cents: without, investment_cents: investment },
    conversion_by_objection: recovered > 0 ? OBJECTION_ROWS.map((row) => ({ ...row })) : [],
  };
}

export const reportRoutes: BackendArea = {
  'search-reports': [route('GET', `${D}/reports`, reportSummary)],
};
